// What the rules need of the screen. The program answers with Qt windows, tests with a recorder.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace torvel {

enum class Icon { Information, Exclamation, Critical };
enum class GameOverChoice { NewGame, Exit };

// How a game ended.
enum class Ending : uint8_t { NaturalDeath, Beating, Illness, Accident, Bankruptcy, Left, Won };

// What the game-over window tells of the game that has just ended.
struct GameSummary {
    Ending cause = Ending::Left;
    int32_t seasons = 0;  // season ends played, the last one's included
    int16_t rank = 0;
    int16_t age = 0;
    int32_t lastWealth = 0;
    int32_t bestWealth = 0;
    // The season end of the best "Состояние"; none (0) when the end itself was the best.
    int16_t bestYear = 0;
    int16_t bestSeason = 0;
    bool sinceLoad = false;  // the history, and so the best, begins at a load
    bool operator==(const GameSummary&) const = default;
};

// What the season's results tell beside the described lines: what else befell the player, and
// the cash from the season's start to its end, line by line.
struct SeasonReport {
    std::vector<std::string> events;
    std::vector<std::string> money;
};

class Screen {
public:
    virtual ~Screen() = default;

    // A modal message box with one OK button.
    virtual void message(const std::string& title, const std::string& text,
                         Icon icon = Icon::Information) = 0;
    // A modal question with the buttons "Да" and "Нет"; true for "Да". Escape and the title
    // bar's close say "Нет".
    virtual bool ask(const std::string& title, const std::string& text) = 0;
    // A modal input box; Cancel gives an empty answer.
    virtual std::string input(const std::string& prompt, const std::string& title,
                              const std::string& defaultText) = 0;
    // The modal difficulty window; gives 1, 2 or 3. `current` is the difficulty held so far.
    virtual int16_t chooseDifficulty(int16_t current) = 0;
    // The modal season-results window; returns when the player presses "OK".
    virtual void seasonResults(const std::vector<std::string>& lines,
                               const SeasonReport& report) = 0;
    // The modal game-over window, with the summary of the game beside it; returns the player's
    // choice.
    virtual GameOverChoice gameOver(const GameSummary& summary) = 0;
    // The play clock of the main window.
    virtual void setClock(bool running) = 0;
    // The bank, market and exchange windows are closed; they are built afresh when opened again.
    virtual void closeTradeWindows() = 0;
    // The program ends.
    virtual void quit() = 0;
    // The record changed: every open window redraws from it.
    virtual void changed() = 0;
    // The result of the player's act in words ("Куплен бар за 10 309"): written in the main
    // window's status line, which a screen reader speaks as it changes, so that nothing is said
    // by the figures alone.
    virtual void tell(const std::string& result) = 0;
    // The game has ended (a death, a bankruptcy, a win, leaving it): told before the first word
    // of the ending, so that a program killed while the player reads it does not take the ended
    // game up again. May be told more than once for one ending.
    virtual void gameEnded() {}
};

}  // namespace torvel
