// The whole program: the record, the generator, the screen and the main window, composed.
#pragma once

#include <QApplication>
#include <optional>

#include "core/gamestate.h"
#include "core/random.h"
#include "game/commandline.h"
#include "game/mainwindow.h"
#include "game/qtscreen.h"
#include "persistence/resumefile.h"

namespace torvel {

// Style (unless the command line chose one for Qt), locale and Qt's Russian translation, so that
// standard dialogs speak Russian.
void setupApplication(QApplication& app, const CommandLine& cl = {});
// Held while QApplication is made: a display that Qt cannot open (a DISPLAY naming no server, a
// WAYLAND_DISPLAY with no compositor, an unknown platform) ends the program with the Russian
// word and exit code 1 instead of Qt's English abort.
class DisplayGuard {
public:
    DisplayGuard();
    ~DisplayGuard();
    DisplayGuard(const DisplayGuard&) = delete;
    DisplayGuard& operator=(const DisplayGuard&) = delete;
};
// Answers a wrong command line, --help and --version, none of which needs a display, and a start
// with no display to open on; nothing when the game is to start.
std::optional<int> answerCommandLine(const CommandLine& cl);
// What may play in the player's place, told the save file named and whether the kept game is to be
// offered: the exit code once it has played, nothing when the player plays. The installed program
// has none; the test programs give the self-play hook (game/selfplay.h).
using PlayInstead = std::optional<int> (*)(QApplication& app, const QString& saveFile,
                                           bool offerResume);
// The whole program after QApplication: the game that the command line, once answerCommandLine
// has let it through, asks for. Gives the exit code.
int run(QApplication& app, const CommandLine& cl, PlayInstead instead = nullptr);
// The whole program from main(): the command line read before any display is asked for, then
// QApplication, then the game. `instead` is for the test programs.
int runProgram(int argc, char** argv, PlayInstead instead = nullptr);

// Answers the start-up questions at once, as a player pressing Enter would: for the start-up
// benchmark and for checking an installed game.
class AutoScreen : public QtScreen {
public:
    std::string input(const std::string&, const std::string&, const std::string& def) override {
        return def;
    }
    int16_t chooseDifficulty(int16_t) override { return 2; }
    // Nobody is there to press OK: a message goes to the error output.
    void message(const std::string& title, const std::string& text, Icon icon) override;
    bool ask(const std::string&, const std::string&) override { return false; }
};

class Game {
public:
    // The game in progress is kept in `resumePath` at every season end and every close.
    // A game won is entered in `table`.
    Game(QtScreen& screen, HighScores& table,
         const QString& resumePath = ResumeFile::defaultPath());
    // The saved game named on the command line; else the offer to go on with the kept game
    // unless `offerResume` is false; else, or when the file is refused, the start-up questions.
    // Then the main window.
    void start(const QString& saveFile = {}, bool offerResume = true);
    MainWindow& window() { return window_; }
    const GameState& state() const { return state_; }
    ResumeFile& resume() { return resume_; }
    // The save file the game was loaded from at the start, as the player names it; empty when
    // none was.
    const QString& loadedFile() const { return loadedFile_; }
    // Whether this copy keeps the game: false while another running copy holds the kept game.
    bool keeps() const { return keeps_; }

private:
    bool openSave(const QString& file);

    GameState state_;
    StdRandom rng_;
    QtScreen& screen_;
    ResumeFile resume_;
    bool keeps_;
    QString loadedFile_;
    MainWindow window_;
};

}  // namespace torvel
