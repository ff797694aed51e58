// A screen for the benchmarks: shows nothing and answers as a player pressing Enter would.
#pragma once

#include <benchmark/benchmark.h>

#include "ui/screen.h"

namespace torvel::bench {

// Every prompt gets the cheapest answer: ask says no, input returns its default text, difficulty
// is always 2, and a finished game always starts a new one.
class NullScreen : public Screen {
public:
    void message(const std::string&, const std::string&, Icon) override {}
    bool ask(const std::string&, const std::string&) override { return false; }
    std::string input(const std::string&, const std::string&, const std::string& d) override {
        return d;
    }
    int16_t chooseDifficulty(int16_t) override { return 2; }
    // The lines go to DoNotOptimize so that the work of building them is not dropped, though
    // nothing shows them.
    void seasonResults(const std::vector<std::string>& lines) override {
        benchmark::DoNotOptimize(lines.data());
    }
    GameOverChoice gameOver() override { return GameOverChoice::NewGame; }
    bool newtablica(const Winner&, std::string&) override { return true; }
    void setClock(bool) override {}
    void closeTradeWindows() override {}
    void quit() override {}
    void changed() override {}
};

}  // namespace torvel::bench
