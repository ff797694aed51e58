// A screen that shows nothing: for reading a game that nobody sees yet, and for the benchmarks.
#pragma once

#include "screen/screen.h"

namespace torvel {

// Every message goes unseen and every question takes its safe answer at once: "Нет", the input
// box's default text, the difficulty window's own choice, a new game after a game over.
class QuietScreen : public Screen {
public:
    void message(const std::string&, const std::string&, Icon) override {}
    bool ask(const std::string&, const std::string&) override { return false; }
    std::string input(const std::string&, const std::string&,
                      const std::string& defaultText) override {
        return defaultText;
    }
    // "Нормально", the option the difficulty window starts on.
    int16_t chooseDifficulty(int16_t) override { return 2; }
    void seasonResults(const std::vector<std::string>&, const SeasonReport&) override {}
    GameOverChoice gameOver(const GameSummary&) override { return GameOverChoice::NewGame; }
    void setClock(bool) override {}
    void closeTradeWindows() override {}
    void quit() override {}
    void changed() override {}
    void tell(const std::string&) override {}
};

}  // namespace torvel
