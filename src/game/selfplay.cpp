// Self-play: the real composition, a screen that answers at once, and the season button pressed.
#include "game/selfplay.h"

#include <QCryptographicHash>
#include <QPushButton>
#include <QTimer>
#include <cstdio>
#include <cstdlib>

#include "game/app.h"
#include "market/marketwindow.h"
#include "persistence/savefile.h"

namespace torvel {

namespace {

class SelfPlayScreen : public AutoScreen {
public:
    explicit SelfPlayScreen(bool yes) : yes_(yes) {}
    bool ask(const std::string& title, const std::string& text) override {
        say("вопрос", title + " | " + text);
        return yes_;
    }
    void message(const std::string& title, const std::string& text, Icon) override {
        say("сообщение", title + " | " + text);
    }
    void seasonResults(const std::vector<std::string>&, const SeasonReport&) override {}
    GameOverChoice gameOver(const GameSummary&) override {
        say("конец игры", "");
        return GameOverChoice::NewGame;
    }

    static void say(const std::string& what, std::string text) {
        for (char& c : text)
            if (c == '\n') c = '/';
        std::printf("%s: %s\n", what.c_str(), text.c_str());
        std::fflush(stdout);
    }

private:
    bool yes_;
};

// The game in one line: the figures a player sees, the seasons of its history, and a digest of
// the bytes a save of it would hold, so that two games compare whole.
std::string describe(const GameState& g) {
    const Result<std::string> bytes = writeSave(g);
    const QByteArray digest =
        QCryptographicHash::hash(QByteArray::fromStdString(bytes ? *bytes : std::string()),
                                 QCryptographicHash::Sha1)
            .toHex();
    return g.player.name + " | " + g.calendar.seasonName + " " + std::to_string(g.calendar.year) +
           " | наличные " + std::to_string(g.money.cash) + " | сезонов в истории " +
           std::to_string(g.history.seasons.size()) + " | " + digest.toStdString();
}

// Presses a window's button by its name, as the player would. A button the hook cannot find means
// the windows changed under it: said and ended, never a null pressed.
void press(QObject* window, const QString& name) {
    auto* button = window ? window->findChild<QPushButton*>(name) : nullptr;
    if (!button) {
        std::fprintf(stderr, "TORVEL_SELF_PLAY: нет кнопки «%s»\n", qUtf8Printable(name));
        std::exit(3);
    }
    button->click();
}

}  // namespace

std::optional<int> selfPlay(QApplication& app, const QString& saveFile, bool offerResume) {
    if (!qEnvironmentVariableIsSet("TORVEL_SELF_PLAY")) return std::nullopt;
    const QStringList script = qEnvironmentVariable("TORVEL_SELF_PLAY").split(':');
    bool counted = false;
    const int seasons = script.value(1).toInt(&counted);
    if (script.size() != 2 || !counted || seasons < 0) {
        std::fputs("TORVEL_SELF_PLAY: ожидалось «да:N» или «нет:N»\n", stderr);
        return 2;
    }
    SelfPlayScreen screen(script[0] == "да");
    UnkeptHighScores table;
    Game game(screen, table);
    game.start(saveFile, offerResume);
    SelfPlayScreen::say("начало", describe(game.state()));
    // Guards and a doctor, hired at the market as a player would, keep the player alive through
    // the seasons to come: a game that ends on its own would end the play.
    if (seasons > 0) {
        MainWindow& w = game.window();
        const GameState& g = game.state();
        if (!g.staff[ServiceId::Guards].hired || !g.staff[ServiceId::Doctor].hired) {
            press(&w, "cmdbuyshell");
            if (!g.staff[ServiceId::Guards].hired)
                press(w.marketWindow(), marketBuyName(ServiceId::Guards));
            if (!g.staff[ServiceId::Doctor].hired)
                press(w.marketWindow(), marketBuyName(ServiceId::Doctor));
            if (w.marketWindow()) w.marketWindow()->close();
        }
    }
    int played = 0;
    QTimer season;
    QObject::connect(&season, &QTimer::timeout, &app, [&] {
        if (played == seasons) return season.stop();
        press(&game.window(), "cmdendturn");
        ++played;
        // Told only once it is on disk: a kill after the line finds this season kept. A write
        // that failed has said so on its own thread.
        static_cast<void>(game.resume().settle());
        SelfPlayScreen::say("сезон " + std::to_string(played), describe(game.state()));
    });
    season.start(0);
    QTimer::singleShot(60000, &app, [] { QCoreApplication::exit(0); });
    return app.exec();
}

}  // namespace torvel
