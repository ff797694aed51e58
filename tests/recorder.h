// Test doubles: a screen and a high-score table that record everything, and a generator that
// plays a script; and a check of results that names the reason of a failure.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/random.h"
#include "core/result.h"
#include "market/pricelist.h"
#include "persistence/highscores.h"
#include "screen/screen.h"

namespace torvel::test {

// Passes when the act succeeded; a failure shows its reason.
template <class T>
::testing::AssertionResult succeeded(const Result<T>& r) {
    if (r) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "failed: " << r.why();
}

struct Shown {
    std::string title;
    std::string text;
    bool operator==(const Shown&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Shown& s) {
    return os << '{' << s.title << ", " << s.text << '}';
}

// The screen, and the high-score table beside it: a test hands the one recorder to both.
class Recorder : public Screen, public HighScores {
public:
    std::vector<Shown> messages;
    std::vector<Shown> questions;       // every Да/Нет question
    std::deque<bool> replies;           // scripted replies; none left means "Нет"
    std::vector<Shown> prompts;         // input boxes: prompt and title
    std::vector<std::string> defaults;  // their default texts
    std::deque<std::string> answers;    // scripted answers; none left means Cancel
    int16_t difficulty = 2;             // the option picked in the difficulty window
    int difficultyShown = 0;
    std::vector<std::vector<std::string>> results;  // every season-results window
    std::vector<SeasonReport> reports;              // and what it told beside its lines
    int gameOvers = 0;
    std::vector<GameSummary> summaries;  // what every game-over window told
    GameOverChoice choice = GameOverChoice::NewGame;
    int quits = 0;
    std::vector<Winner> winners;  // every entry into the high-score table
    std::string scoreFailure;     // when set, the entry fails with this reason
    std::vector<bool> clock;      // every switch of the play clock
    int tradeWindowsClosed = 0;
    int changes = 0;
    std::vector<std::string> told;  // every result told in words
    int endings = 0;                // every word that the game has ended
    // Called as each message opens, to look at the windows the player sees behind it.
    std::function<void(const Shown&)> onMessage;
    // Called as the game-over window opens.
    std::function<void()> onGameOver;

    void message(const std::string& title, const std::string& text, Icon) override {
        messages.push_back({title, text});
        if (onMessage) onMessage(messages.back());
    }
    bool ask(const std::string& title, const std::string& text) override {
        questions.push_back({title, text});
        if (replies.empty()) return false;
        const bool yes = replies.front();
        replies.pop_front();
        return yes;
    }
    std::string input(const std::string& prompt, const std::string& title,
                      const std::string& def) override {
        prompts.push_back({prompt, title});
        defaults.push_back(def);
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.pop_front();
        return a;
    }
    int16_t chooseDifficulty(int16_t) override {
        ++difficultyShown;
        return difficulty;
    }
    void seasonResults(const std::vector<std::string>& lines, const SeasonReport& report) override {
        results.push_back(lines);
        reports.push_back(report);
    }
    GameOverChoice gameOver(const GameSummary& summary) override {
        ++gameOvers;
        summaries.push_back(summary);
        if (onGameOver) onGameOver();
        return choice;
    }
    Result<> enter(const Winner& w) override {
        winners.push_back(w);
        if (!scoreFailure.empty()) return Failure{scoreFailure};
        return {};
    }
    void setClock(bool running) override { clock.push_back(running); }
    void closeTradeWindows() override { ++tradeWindowsClosed; }
    void quit() override { ++quits; }
    void changed() override { ++changes; }
    void tell(const std::string& result) override { told.push_back(result); }
    void gameEnded() override { ++endings; }
};

// Plays scripted draws; a draw beyond the script fails the test.
class ScriptedRandom : public Random {
public:
    ScriptedRandom() = default;
    explicit ScriptedRandom(std::vector<float> draws) { add(draws); }

    void add(const std::vector<float>& draws) {
        script_.insert(script_.end(), draws.begin(), draws.end());
    }
    void addN(size_t n, float value) { script_.insert(script_.end(), n, value); }
    size_t left() const { return script_.size(); }
    int reseeds = 0;

    float next() override {
        if (script_.empty()) {
            ADD_FAILURE() << "a rule drew more random values than the test scripted";
            return 0.0f;
        }
        float v = script_.front();
        script_.pop_front();
        return v;
    }
    void reseed() override { ++reseeds; }

private:
    std::deque<float> script_;
};

// The draws of the price list: one for each of its nineteen prices, at every game start and
// every season end.
inline constexpr size_t kPriceDraws = kPriceCount;

// The draws of one season end with nothing happening, for a player without guards: health
// drift, three mishaps, the beating, life expectancy, three news rolls that strike nobody, the
// share move and the price list.
inline constexpr size_t kDrawsPerSeason = 1 + 3 + 1 + 1 + 3 + 21 + kPriceDraws;
// A share move (bonus index 0), news rolls of 0 and mid-range prices.
std::vector<float> quietSeason();

}  // namespace torvel::test
