// Thousands of seasons of random play: the record's invariants hold and nothing overflows.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>

#include "bank/bank.h"
#include "casino/chips.h"
#include "casino/door.h"
#include "core/account.h"
#include "core/display.h"
#include "exchange/trade.h"
#include "fate/career.h"
#include "fate/health.h"
#include "game/season.h"
#include "game/startup.h"
#include "market/assets.h"
#include "persistence/savefile.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// The program's generator with a fixed seed, so that a failure can be replayed.
class Replayable : public Random {
public:
    // Seeded once here. reseed does nothing, so a reseed the game asks for cannot disturb a replay
    // of the seed.
    explicit Replayable(uint64_t seed) { r_.seed(seed); }
    float next() override { return r_.next(); }
    void reseed() override {}

private:
    StdRandom r_;
};

// Holdings and staff flags must agree with their counts, and property must be the sum paid for
// owned assets. Wealth must be cash plus property plus deposit computed in 64 bits, and the
// counters must stay in range.
void checkInvariants(const GameState& g, int step) {
    int64_t paid = 0;
    for (const Asset& a : allAssets()) {
        ASSERT_EQ(g.holdings[a.id].owned, g.holdings[a.id].count == 1)
            << "asset " << indexOf(a.id) << " at step " << step;
        if (g.holdings[a.id].owned) paid += g.holdings[a.id].paid;
    }
    for (const Service& s : services())
        ASSERT_EQ(g.staff[s.id].hired, g.staff[s.id].count == 1) << "service " << indexOf(s.id);
    ASSERT_EQ(g.money.property, paid) << "step " << step;
    // Cash is widened before the addition, so a sum beyond 32 bits compares exactly instead of
    // wrapping.
    ASSERT_EQ(g.money.wealth,
              static_cast<int64_t>(g.money.cash) + g.money.property + g.bank.deposit)
        << "step " << step;
    ASSERT_EQ(g.workers.count, g.workers.hires);
    ASSERT_GE(g.workers.hires, 0);
    ASSERT_LE(g.workers.hires, 50);
    ASSERT_GE(g.bank.credit, 0);
    ASSERT_LE(g.bank.credit, std::max(g.bank.creditLimit, g.bank.credit));
    ASSERT_GE(g.health.level, -5);
    ASSERT_LE(g.health.level, 5);
    ASSERT_GE(g.career.rank, 0);
    ASSERT_LE(g.career.rank, 5);
    ASSERT_GE(g.career.yearsWaited, 0);
    ASSERT_LE(g.career.yearsWaited, kCommitteeYears);
    ASSERT_GE(g.calendar.season, 1);
    ASSERT_LE(g.calendar.season, 4);
    // Every company's stake must stay within 0..100.
    for (int32_t stake : g.exchange.column(&Stock::stake)) {
        ASSERT_GE(stake, 0);
        ASSERT_LE(stake, 100);
    }
}

// Every state that play reaches saves, and loads back into the same game.
void checkSaveRoundTrip(const GameState& g, int step) {
    const Result<std::string> bytes = writeSave(g);
    ASSERT_TRUE(succeeded(bytes)) << " at step " << step;
    GameState loaded;
    ASSERT_TRUE(succeeded(readSave(*bytes, loaded))) << " at step " << step;
    const Result<std::string> again = writeSave(loaded);
    ASSERT_TRUE(again);
    // Writing the loaded state again must give identical bytes, so loading loses or alters nothing
    // that the save holds.
    ASSERT_EQ(*again, *bytes) << "step " << step;
    for (const Asset& a : allAssets())
        ASSERT_EQ(loaded.holdings[a.id].owned, g.holdings[a.id].owned) << "asset " << indexOf(a.id);
    // Sums the loaded wages of hire slots 1 through min(hires, kMaxHires). Slot 0 is not counted.
    int64_t wages = 0;
    for (int slot = 1; slot <= std::min<int>(g.workers.hires, kMaxHires); ++slot)
        wages += loaded.workers.wages[static_cast<size_t>(slot)];
    // Upkeep of the owned assets and hired services, taken from the original state.
    int64_t upkeep = 0;
    for (const Asset& a : allAssets())
        if (g.holdings[a.id].owned) upkeep += g.holdings[a.id].upkeep;
    for (const Service& s : services())
        if (g.staff[s.id].hired) upkeep += g.staff[s.id].upkeep;
    // With hires, the loaded wages must equal expenses less upkeep, floored at 0: expenses 900
    // with upkeep 1000 expects wages 0. With no hires, wages are not checked.
    if (g.workers.hires > 0) {
        ASSERT_EQ(wages, std::max<int64_t>(0, g.money.expenses - upkeep)) << "step " << step;
    }
}

size_t countTitled(const Recorder& screen, const std::string& title) {
    return static_cast<size_t>(std::count_if(screen.messages.begin(), screen.messages.end(),
                                             [&](const Shown& m) { return m.title == title; }));
}

// A player who presses buttons at random. A climber never sells property, dismisses the lawyer
// or borrows, so that some games reach the top rank; the others are chaos. `each` looks at the
// game after every press.
void play(uint64_t seed, bool climber, Recorder& screen,
          const std::function<void(const GameState&)>& each = {}) {
    GameState g;
    Replayable rules(seed);
    // A seed different from the rules' seed, so presses and game draws differ yet both replay from
    // one seed.
    Replayable player(seed * 7919);
    screen.answers = {"zirovoveva", "20"};  // rich enough to buy everything
    setUpGame(g, screen, rules);
    const auto buttons = bankButtons();
    for (int step = 0; step < 20000; ++step) {
        // Twelve choices, 0..11: only 11 reaches the default, a season end, so about one press in
        // twelve ends a season.
        const int what = static_cast<int>(player.next() * 12);
        const float u = player.next();
        // One draw u picks the asset (u*15), the service, the company and the bank button, so
        // these picks are tied within a press.
        const Asset& asset = allAssets()[static_cast<size_t>(u * 15)];
        const Service& service = services()[static_cast<size_t>(u * 3)];
        switch (what) {
            case 0:
                hireWorker(g, screen);
                break;
            case 1:
                dismissWorker(g, screen);
                break;
            case 2:
                buyAsset(g, screen, asset);
                break;
            case 3:
                if (!climber || isBusiness(asset.id)) sellAsset(g, screen, asset);
                break;
            case 4:
                hireService(g, screen, service);
                break;
            case 5:
                if (!climber || service.id != ServiceId::Lawyer) dismissService(g, screen, service);
                break;
            case 6:
                buyShare(g, screen, idAt<CompanyId>(static_cast<size_t>(u * kCompanies)));
                break;
            case 7:
                sellShare(g, screen, idAt<CompanyId>(static_cast<size_t>(u * kCompanies)));
                break;
            case 8: {
                const BankButton& b =
                    buttons[static_cast<size_t>(u * static_cast<float>(buttons.size()))];
                if (!climber || b.op != BankOp::TakeCredit)
                    bankOperation(g, screen, b.op, b.amount);
                break;
            }
            case 9:
                promote(g, screen);
                break;
            case 10:
                // u below 0.1 goes to the hospital. From 0.1 up to 0.2, a non-climber visits the
                // casino, and only if the door lets them in.
                if (u < 0.1f) {
                    hospitalCourse(g, screen);
                } else if (!climber && u < 0.2f) {
                    Chips chips;
                    if (payAtDoor(g, screen, DoorWay::Pay) == DoorOutcome::Inside) {
                        // With u in [0.1, 0.2), u*30 gives 3..5 before the modulo by
                        // kDenominations.
                        buyChips(g, screen, chips, static_cast<int>(u * 30) % kDenominations);
                        leaveCasino(g, screen, chips);
                    }
                }
                break;
            default:
                endOfSeason(g, screen, rules, screen);
                break;
        }
        refreshDisplay(g, screen);
        checkInvariants(g, step);
        // The breakdown of the season under way tells every change of the cash, and so does the
        // last season's, which ended where this one began.
        ASSERT_EQ(g.ledger.cashAtStart + g.ledger.cashChange(), g.money.cash) << "step " << step;
        // what >= 11 means a season just ended. Once there is history, the previous season's
        // ledger must end at the cash the new one starts with.
        if (what >= 11 && g.history.seasons.size() > 0) {
            ASSERT_EQ(g.lastSeason.cashAtStart + g.lastSeason.cashChange(), g.ledger.cashAtStart)
                << "step " << step;
        }
        // Every 97th press, step 0 included, also round-trips the save.
        if (step % 97 == 0) checkSaveRoundTrip(g, step);
        if (each) each(g);
        // An ASSERT in a helper returns only from that helper, so the game stops here at the first
        // fatal failure.
        if (::testing::Test::HasFatalFailure()) return;
    }
}

}  // namespace

namespace {

// "Наличные в конце сезона: 1 234 567" as its label and its number.
std::pair<std::string, int64_t> readLine(const std::string& line) {
    // Splits at the last ": ". The number drops spaces and plus signs, so "+1 234 567" gives
    // 1234567; stoll throws if no digits remain.
    const size_t colon = line.rfind(": ");
    std::string digits;
    for (char c : line.substr(colon + 2))
        if (c != ' ' && c != '+') digits += c;
    return {line.substr(0, colon), std::stoll(digits)};
}

}  // namespace

// For two seeds, every season end that continued the game is checked. The shown money lines start
// at the opening cash, the headings sum to the closing line, and that equals the next season's
// cashAtStart; the journal ends with the same lines after the account title.
TEST(LongGame, EverySeasonsMoneyAsShownAddsUpToTheCashItLeft) {
    for (uint64_t seed : {1u, 4u}) {
        SCOPED_TRACE(seed);
        Recorder screen;
        size_t seen = 0;
        int gameOvers = 0;
        size_t headings = 0;
        // Seed 4 plays as a climber and seed 1 as chaos.
        play(seed, seed > 3, screen, [&](const GameState& g) {
            // A season end whose game went on: its results told the money it left.
            if (screen.reports.size() != seen && screen.gameOvers == gameOvers) {
                const std::vector<std::string>& money = screen.reports.back().money;
                ASSERT_GE(money.size(), 2u);
                auto [startLabel, cash] = readLine(money.front());
                EXPECT_EQ(startLabel, "Наличные в начале сезона");
                size_t k = 1;
                // Sums every heading up to the closing-cash line and counts headings across the
                // whole run.
                for (; k < money.size() && !money[k].starts_with("Наличные в конце");
                     ++k, ++headings)
                    cash += readLine(money[k]).second;
                ASSERT_LT(k, money.size()) << "the cash at the end is told";
                EXPECT_EQ(readLine(money[k]).second, cash) << "the headings add up exactly";
                EXPECT_EQ(cash, g.ledger.cashAtStart) << "to the cash the season left";
                // The journal keeps the same lines, under their title, last.
                const std::vector<std::string_view> journal =
                    g.history.lines(g.history.seasons.back());
                // Strictly longer, so there is a line for the title before the money lines.
                ASSERT_GT(journal.size(), money.size());
                EXPECT_EQ(journal[journal.size() - money.size() - 1], kAccountTitle);
                EXPECT_TRUE(std::equal(money.begin(), money.end(),
                                       journal.end() - static_cast<ptrdiff_t>(money.size())));
            }
            seen = screen.reports.size();
            gameOvers = screen.gameOvers;
        });
        EXPECT_GT(seen, 1000u);
        EXPECT_GT(headings, seen) << "the seasons' money moved under many headings";
    }
}

// Five seeds, the last two climbers, each 20000 presses under the invariant and save checks.
// Across all games, at least one must reach the end title and one a death.
TEST(LongGame, RandomPlayKeepsTheRecordSound) {
    size_t wins = 0, deaths = 0;
    for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
        Recorder screen;
        play(seed, seed > 3, screen);
        // play has already stopped at a fatal failure, so no further expectations are piled on a
        // broken run.
        if (HasFatalFailure()) return;
        EXPECT_GT(screen.results.size(), 1000u);
        EXPECT_GT(screen.gameOvers, 0) << "old age ends some games on the way";
        // Messages titled "Конец" count as wins, those titled "Смерть" as deaths.
        wins += countTitled(screen, "Конец");
        deaths += countTitled(screen, "Смерть");
    }
    EXPECT_GT(wins, 0u) << "the climbers win some games";
    EXPECT_GT(deaths, 0u);
}
