// Fate: health and the doctor, beatings and thefts, life expectancy, mishaps and the career.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/display.h"
#include "core/wealth.h"
#include "fate/career.h"
#include "fate/endgame.h"
#include "fate/health.h"
#include "fate/mishaps.h"
#include "game/gameover.h"
#include "game/season.h"
#include "game/startup.h"
#include "market/assets.h"
#include "recorder.h"
#include "started_game.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Positions of the fate draws in a quiet season's script.
constexpr size_t kBankDraw = 1, kBusinessDraw = 2, kStaffDraw = 3, kBeatingDraw = 4, kLifeDraw = 5,
                 kFirstNewsDraw = 6;

// A draw that rolls exactly `n` out of Rnd × `range`.
float hit(int n, int range) { return static_cast<float>(n) / static_cast<float>(range); }

// A started game with the fate draws of a season at hand, and things owned or hired without
// the market's draws and messages.
struct Game : StartedGame {
    // Every test starts from a fresh game for player "Игрок", age "30", at difficulty 2 unless
    // told otherwise; name and age are passed as text.
    explicit Game(int16_t difficulty = 2) : StartedGame("Игрок", "30", difficulty) {}
    // One season end with the quiet script changed at the given draws; `newGame` adds the
    // prices of a new game started from the game-over window.
    void season(std::initializer_list<std::pair<size_t, float>> changes = {},
                bool newGame = false) {
        // The quiet script is copied and only the listed positions are replaced, so every other
        // draw keeps its quiet value and the script keeps its length.
        auto draws = quietSeason();
        for (auto [at, value] : changes) draws[at] = value;
        rng.add(draws);
        // A game ended by choosing a new game draws kPriceDraws more prices, each scripted here as
        // 0.5.
        if (newGame) rng.addN(kPriceDraws, 0.5f);
        endOfSeason(g, screen, rng, screen);
    }
    // Sets a holding by hand, with upkeep at 6 % and, for a business, income at 8 % of the price,
    // both truncated: paid 20000 gives upkeep 1200 and income 1600, and paid 1000 gives 60 and 80.
    // The money totals are raised to match, so a second call for the same asset would count it
    // twice.
    void own(const Asset& a, int32_t paid) {
        g.holdings[a.id].owned = true;
        g.holdings[a.id].count = 1;
        g.holdings[a.id].paid = paid;
        g.holdings[a.id].upkeep = paid * 6 / 100;
        g.money.expenses += g.holdings[a.id].upkeep;
        if (isBusiness(a.id)) {
            g.holdings[a.id].income = paid * 8 / 100;
            g.money.income += g.holdings[a.id].income;
        }
        g.money.property += paid;
    }
    // Hires with a flat upkeep of 1000 whatever the service, added once to the expenses.
    void hire(ServiceId id) {
        const Service& s = service(id);
        g.staff[s.id].hired = true;
        g.staff[s.id].count = 1;
        g.staff[s.id].upkeep = 1000;
        g.money.expenses += 1000;
    }
};

}  // namespace

TEST(Health, HospitalCourse) {
    struct Case {
        int16_t before;
        int32_t cash;
        int16_t after;
        int32_t cashAfter;
        std::vector<Shown> shown;
    };
    // The message names 2 points even when the cap cuts the rise, as in the row going from 4 to 5.
    const Shown raised{"Здоровье", "Ваш уровень здоровья увеличился на 2 пункта"};
    // A course costs 100000 and adds 2 up to the top of 5: 4 becomes 5, 0 becomes 2 and -5 becomes
    // -3. At 5 already the course is still paid, but it drops health to -3 and shows two messages.
    // With 99999 nothing happens and nothing is said.
    for (const Case& c : std::vector<Case>{
             {4, 250000, 5, 150000, {raised}},
             {0, 100000, 2, 0, {raised}},
             {-5, 100000, -3, 0, {raised}},
             {5,
              100000,
              -3,
              0,
              {{"Читать надо",
                "Вам же сказано 'Экстренная госпитализация', а у вас здоровья по максимому"},
               {"Здоровье", "Вы только навредили себе"}}},
             {0, 99999, 0, 99999, {}},
         }) {
        GameState g;
        Recorder screen;
        g.health.level = c.before;
        g.money.cash = c.cash;
        SCOPED_TRACE(testing::Message() << "health " << c.before << " cash " << c.cash);
        hospitalCourse(g, screen);
        EXPECT_EQ(g.health.level, c.after);
        EXPECT_EQ(g.money.cash, c.cashAfter);
        EXPECT_EQ(screen.messages, c.shown);
        // Only cash is set, so after a course the refreshed wealth equals the cash left. A refused
        // course leaves wealth at the 0 of a fresh state, which shows there was no refresh.
        EXPECT_EQ(g.money.wealth, c.cash < 100000 ? 0 : c.cashAfter) << "the display is refreshed";
    }
}

TEST(Health, BeatingsAndThefts) {
    struct Case {
        int16_t difficulty;
        int beatingRoll;
        int16_t health;
        int32_t cash;
        int16_t healthAfter;
        int32_t cashAfter;
        const char* title;
    };
    // Draws are made with hit over the difficulty's range, 40 - 5 × difficulty, which gives 35, 30
    // or 25. Rolls 4 and 6 beat the player by 1 and 2 points, never below -5. Rolls 9, 13 and 14
    // steal: 7000 leaves 1 of 7001, all 5000 is taken at roll 13, and 3000 leaves 2000 of 5000 or
    // 0 of 2000. Negative cash is left as it is. Roll 5 at -5 and roll 35 do nothing.
    for (const Case& c : std::vector<Case>{
             {2, 4, 0, 5000, -1, 5000, "Драка"},
             {2, 6, 3, 5000, 1, 5000, "Драка"},
             {3, 6, -4, 5000, -5, 5000, "Драка"},  // never below the worst level
             {1, 14, 0, 5000, 0, 2000, "Украли деньги"},
             {1, 14, 0, 2000, 0, 0, "Украли деньги"},
             {2, 13, 0, 5000, 0, 0, "Украли деньги"},
             {2, 9, 0, 7001, 0, 1, "Украли деньги"},
             {3, 9, 0, -50, 0, -50, "Украли деньги"},  // a debt stays as it is
             {2, 5, -5, 5000, -5, 5000, nullptr},
             {1, 35, 0, 5000, 0, 5000, nullptr},
         }) {
        SCOPED_TRACE(testing::Message()
                     << "roll " << c.beatingRoll << " health " << c.health << " cash " << c.cash);
        GameState g;
        Recorder screen;
        g.player.difficulty = c.difficulty;
        g.health.level = c.health;
        g.money.cash = c.cash;
        ScriptedRandom rng({hit(c.beatingRoll, 40 - 5 * c.difficulty)});
        // beatingsAndThefts returns true in every row here, and the roll it drew is kept in
        // lastBeatingRoll.
        EXPECT_TRUE(beatingsAndThefts(g, screen, rng));
        EXPECT_EQ(g.health.lastBeatingRoll, c.beatingRoll);
        EXPECT_EQ(g.health.level, c.healthAfter);
        EXPECT_EQ(g.money.cash, c.cashAfter);
        ASSERT_EQ(screen.messages.size(), c.title ? 1u : 0u);
        if (c.title) {
            EXPECT_EQ(screen.messages[0].title, c.title);
        }
    }
}

TEST(Health, ABeatingAtTheWorstLevelKills) {
    for (int beatingRoll : {4, 6}) {
        Game t(2);
        t.g.health.level = -5;
        t.screen.choice = GameOverChoice::Exit;
        // At difficulty 2 the range is 30, and either beating roll kills from -5.
        t.season({{kBeatingDraw, hit(beatingRoll, 30)}});
        ASSERT_EQ(t.screen.messages.size(), 2u);
        EXPECT_EQ(t.screen.messages[0].title, "Драка") << "the beating is told first";
        EXPECT_EQ(t.screen.messages[1], (Shown{"Смерть", "Вас подвело здоровье"}));
        EXPECT_EQ(t.screen.gameOvers, 1);
        EXPECT_EQ(t.screen.quits, 1);
        EXPECT_TRUE(t.screen.results.empty());
        // The script stops being read after the beating draw: five draws are used, and everything
        // from kLifeDraw on is left.
        EXPECT_EQ(t.rng.left(), quietSeason().size() - kLifeDraw) << "no draw after death";
    }
}

TEST(Health, GuardsPreventBeatingsAndTakeNoDraw) {
    Game t;
    t.hire(ServiceId::Guards);
    // With guards hired the beating draw is dropped from the script. The season still uses every
    // remaining draw and ends with one results report, which shows no draw was taken for a
    // beating.
    auto draws = quietSeason();
    draws.erase(draws.begin() + kBeatingDraw);
    t.rng.add(draws);
    endOfSeason(t.g, t.screen, t.rng, t.screen);
    EXPECT_EQ(t.rng.left(), 0u);
    EXPECT_EQ(t.screen.results.size(), 1u);
}

TEST(Health, LifeExpectancyFollowsHealth) {
    struct Case {
        int16_t health;
        int range;
        int target;
        int change;
    };
    // Each level rolls over its own range, and only its target roll changes the life expectancy:
    // by +1 from level 5 down to 0, by -2 at -1 and -2, by -3 at -3 and by -5 at -4. In rows such
    // as health 2, range 7, target 7, the target is the top of the range.
    for (const Case& c : std::vector<Case>{{5, 3, 2, 1},
                                           {4, 5, 3, 1},
                                           {3, 5, 3, 1},
                                           {2, 7, 7, 1},
                                           {1, 10, 1, 1},
                                           {0, 20, 10, 1},
                                           {-1, 15, 5, -2},
                                           {-2, 10, 5, -2},
                                           {-3, 6, 3, -3},
                                           {-4, 3, 2, -5}}) {
        for (int n : {c.target, c.target - 1}) {
            SCOPED_TRACE(testing::Message() << "health " << c.health << " roll " << n);
            GameState g;
            Recorder screen;
            g.health.level = c.health;
            g.health.lifeExpectancy = 61;
            // hit(range, range) would be 1.0, so 0.99 is used to roll the top value instead: 0.99
            // × 7 = 6.93, which still comes to 7.
            ScriptedRandom rng({n == c.range ? 0.99f : hit(n, c.range)});
            EXPECT_TRUE(checkLifeExpectancy(g, screen, rng));
            EXPECT_EQ(g.health.lastRoll, n);
            // The roll one below the target leaves 61 untouched, so each target is pinned exactly.
            EXPECT_EQ(g.health.lifeExpectancy, n == c.target ? 61 + c.change : 61);
            EXPECT_TRUE(screen.messages.empty());
        }
    }
}

TEST(Health, TheWorstLevelsLifeDrawKills) {
    Game t;
    t.g.health.level = -5;
    t.screen.choice = GameOverChoice::NewGame;
    // Roll 1 of 3 at health -5 ends the game by illness; the new game chosen afterwards needs the
    // added price draws.
    t.season({{kLifeDraw, hit(1, 3)}}, true);
    EXPECT_EQ(t.screen.messages,
              (std::vector<Shown>{
                  {"Смерть", "Либо у вас нет денег на вроча либо вы жмот, но в итоге вы умерли"}}));
    EXPECT_EQ(t.screen.gameOvers, 1);
    EXPECT_TRUE(t.screen.results.empty());
    // Health back at 0 shows the new game replaced the dead player's state.
    EXPECT_EQ(t.g.health.level, 0) << "a new game";
    // The count left is the quiet length minus 6, so the draws used are the added kPriceDraws plus
    // six.
    EXPECT_EQ(t.rng.left(), quietSeason().size() - kFirstNewsDraw)
        << "after death only the new game's prices are drawn";
}

TEST(Health, DoctorsVerdict) {
    // Each level from 5 down to -5 has its own words, set in the same sentence with a space before
    // its comma.
    const std::pair<int16_t, const char*> verdicts[] = {
        {5, "ну ОЧЕНЬ хорошее (5)"}, {4, "великолепное (4)"},     {3, "отличное (3)"},
        {2, "хорошее (2)"},          {1, "неплохое (1)"},         {0, "нормальное (0)"},
        {-1, "ниже среднего (-1)"},  {-2, "не идеальное (-2)"},   {-3, "плохое (-3)"},
        {-4, "очень плохое (5)"},    {-5, "ну ОЧЕНЬ плохое (5)"},
    };
    for (auto [level, words] : verdicts) {
        SCOPED_TRACE(level);
        EXPECT_EQ(healthVerdict(level), std::string("Ваш врач, судя по состоянию Вашего здоровья, "
                                                    "а оно ") +
                                            words + " , заявляет, ");
    }
    EXPECT_EQ(healthVerdict(5),
              "Ваш врач, судя по состоянию Вашего здоровья, а оно ну ОЧЕНЬ хорошее (5) , "
              "заявляет, ");
    // Levels outside -5 to 5 give an empty verdict.
    EXPECT_EQ(healthVerdict(-6), "");
    EXPECT_EQ(healthVerdict(6), "");
    GameState g;
    g.health.lifeExpectancy = 64;
    // The life verdict names lifeExpectancy as it stands, 64 here.
    EXPECT_EQ(lifeVerdict(g), "что Вы больше 64 не проживёте");
}

TEST(Mishaps, ABusinessIsLostOnlyByItsRollAndOnlyWhenOwned) {
    struct Case {
        AssetId id;
        int roll;
        int32_t creditStep;
        const char* text;
    };
    // Each business is paired with the roll that loses it at difficulty 1, where the business
    // range is 130, and with the amount its ownership added to the base credit limit of 5000.
    const Case cases[] = {
        {AssetId::Bar, 0, 10000, "Бар обонкротился и был продан"},
        {AssetId::Diner, 10, 20000,
         "Полиция нашла в забегаловке наркоманов, в связи с этим забегаловка была продана"},
        {AssetId::Tenement, 15, 40000,
         "В доме было слишком много тароканов и все жильцы переехали в другое место, дом был "
         "продан"},
        {AssetId::Hotel3, 20, 100000,
         "Отель (3-хзвёздочный) ушёл под землю, но перед этим вы его успели продать"},
        {AssetId::Hotel4, 25, 100000, "Вы по пьянке продали 4-хзвёздочный отель"},
        {AssetId::Hotel5, 30, 100000,
         "5-тизвёздочный отель не уплотил налоги и был продан на аукционе"},
        {AssetId::Airport, 35, 150000,
         "Террористы захвотили аэропорт и вы быстренько продали его ничего незнающему "
         "предпринемателю"},
        {AssetId::Factory, 40, 200000, "ПОЖАР на фабрике, всё что уцелело было распродано"},
        {AssetId::Plant, 50, 200000,
         "Завод взорвался из-за ошибки работника, всё что уцелело было распродано"},
    };
    for (const Case& c : cases) {
        const Asset& a = asset(c.id);
        for (bool owned : {true, false}) {
            SCOPED_TRACE(testing::Message()
                         << "asset " << indexOf(a.id) << (owned ? " owned" : " not owned"));
            GameState g;
            Recorder screen;
            g.player.difficulty = 1;  // business range 130
            if (owned) {
                g.holdings[a.id].owned = true;
                g.holdings[a.id].count = 1;
                g.holdings[a.id].paid = 100001;
                g.holdings[a.id].upkeep = 6000;
                g.holdings[a.id].income = 8000;
                g.money.property = 100001;
                g.money.expenses = 6000;
                g.money.income = 8000;
                // The owned state mirrors one purchase, with the credit limit raised by the
                // asset's step, so the loss must take it back down to 5000.
                g.bank.creditLimit = 5000 + c.creditStep;
            }
            // A copy sold through the market's own sale gives the cash that a loss by mishap must
            // match.
            GameState sold = g;
            sellAsset(sold, screen, a);
            // Three draws in bank, business, staff order; 0.5 lands on rolls that strike neither
            // the bank nor the staff.
            ScriptedRandom rng({0.5f, hit(c.roll, 130), 0.5f});
            drawMishaps(g, screen, rng);
            EXPECT_EQ(g.mishaps[MishapSlot::Business].waiting, owned);
            // The asset ends unowned either way: sold if it was owned, and never owned otherwise,
            // in which case the slot stays empty.
            EXPECT_FALSE(g.holdings[a.id].owned);
            if (!owned) {
                EXPECT_EQ(g.mishaps[MishapSlot::Business].text, "");
                continue;
            }
            EXPECT_EQ(g.mishaps[MishapSlot::Business].text, c.text);
            // Exactly as the market sells it: half the price paid, upkeep and income gone.
            EXPECT_EQ(g.money.cash, 50000) << "100000.5 goes to the even neighbour";
            EXPECT_EQ(g.money.cash, sold.money.cash);
            EXPECT_EQ(g.money.property, 0);
            EXPECT_EQ(g.money.expenses, 0);
            EXPECT_EQ(g.money.income, 0);
            EXPECT_EQ(g.bank.creditLimit, 5000);
            EXPECT_EQ(g.holdings[a.id].count, 0);
        }
    }
    // Every roll threatens its own business alone: with all nine owned, each of the rolls above
    // sells exactly one, and 45 none.
    for (int n : {0, 10, 15, 20, 25, 30, 35, 40, 45, 50}) {
        SCOPED_TRACE(n);
        GameState g;
        Recorder screen;
        g.player.difficulty = 1;
        for (const Case& c : cases) g.holdings[c.id].owned = true, g.holdings[c.id].count = 1;
        ScriptedRandom rng({0.5f, hit(n, 130), 0.5f});
        drawMishaps(g, screen, rng);
        int left = 0;
        for (const Case& c : cases) left += g.holdings[c.id].owned ? 1 : 0;
        EXPECT_EQ(left, n == 45 ? 9 : 8);
        EXPECT_EQ(g.mishaps[MishapSlot::Business].waiting, n != 45) << "45 threatens nobody";
    }
}

TEST(Mishaps, RangesFollowTheDifficultyAndTheGuards) {
    struct Case {
        int16_t difficulty;
        bool guards;
        int bank;
        int business;
        int staff;
    };
    // Each range is pinned by the draws just inside and just outside the roll that strikes.
    const auto near = [](double n, int range) {
        // Computed in double and only then narrowed to float, so fractional rolls such as 9.51
        // reach the draw intact.
        return static_cast<float>(n / static_cast<double>(range));
    };
    // Ranges without guards: bank 120, 100 and 80, business 130, 110 and 90, and staff 50, 30 and
    // 10 for difficulties 1 to 3. Guards add 30 to each.
    for (const Case& c : std::vector<Case>{{1, false, 120, 130, 50},
                                           {1, true, 150, 160, 80},
                                           {2, false, 100, 110, 30},
                                           {2, true, 130, 140, 60},
                                           {3, false, 80, 90, 10},
                                           {3, true, 110, 120, 40}}) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty
                                        << (c.guards ? " with guards" : " without guards"));
        // Each striking roll (bank 10, business 50 for the plant, staff 9 for the guards) is
        // shifted by just under and just over half. The roll is therefore the draw times the range
        // rounded to nearest: for bank range 120, 9.51 rounds to 10 and strikes, while 9.49 rounds
        // to 9 and misses.
        for (auto [offset, strikes] :
             {std::pair{-0.51, false}, {-0.49, true}, {0.49, true}, {0.51, false}}) {
            SCOPED_TRACE(offset);
            GameState g;
            Recorder screen;
            g.player.difficulty = c.difficulty;
            g.bank.deposit = 5000;
            g.holdings[AssetId::Plant].owned = true;
            g.holdings[AssetId::Plant].count = 1;
            if (c.guards)
                g.staff[ServiceId::Guards].hired = true, g.staff[ServiceId::Guards].count = 1;
            g.staff[ServiceId::Doctor].hired = true;
            g.staff[ServiceId::Doctor].count = 1;
            // The doctor's roll is 0, the lowest: it has no draw below it.
            const float doctor = near(std::max(0.0, offset), c.staff);
            ScriptedRandom rng({near(10 + offset, c.bank), near(50 + offset, c.business),
                                c.guards ? near(9 + offset, c.staff) : doctor});
            drawMishaps(g, screen, rng);
            EXPECT_EQ(g.mishaps[MishapSlot::Bank].waiting, strikes);
            EXPECT_EQ(g.mishaps[MishapSlot::Business].waiting, strikes);
            if (c.guards) {
                EXPECT_EQ(g.staff[ServiceId::Guards].hired, !strikes);
            } else if (offset > 0) {
                EXPECT_EQ(g.staff[ServiceId::Doctor].hired, !strikes);
            }
        }
    }
}

TEST(Mishaps, BankAndStaff) {
    struct Case {
        int16_t difficulty;
        bool guards;
        bool doctor;
        int32_t deposit;
        int bankRoll;
        int staffRoll;
        bool robbed;
        const char* staffText;
    };
    // Roll 10 robs the bank only when there is a deposit, and 11 does not. Staff roll 0 takes the
    // doctor and 9 takes the guards; with both hired, 0 takes only the doctor.
    for (const Case& c : std::vector<Case>{
             {3, false, false, 5000, 10, 5, true, ""},
             {3, false, false, 0, 10, 5, false, ""},
             {1, true, false, 5000, 11, 5, false, ""},
             {2, false, true, 0, 0, 0, false, "Врач скончался"},
             {2, false, false, 0, 0, 0, false, ""},
             {3, true, false, 0, 0, 9, false, "Охрану расстреляла из базук местная банда"},
             {3, false, true, 0, 0, 9, false, ""},  // 9 kills guards only
             {1, true, true, 0, 0, 0, false, "Врач скончался"},
         }) {
        SCOPED_TRACE(testing::Message() << "difficulty " << c.difficulty << " bank roll "
                                        << c.bankRoll << " staff roll " << c.staffRoll);
        GameState g;
        Recorder screen;
        g.player.difficulty = c.difficulty;
        g.bank.deposit = c.deposit;
        // Guards widen both ranges by 30. The bank range is 140 - 20 × difficulty and the staff
        // range 70 - 20 × difficulty: 80 and 10 at difficulty 3, or 150 and 80 at difficulty 1
        // with guards.
        const int widen = c.guards ? 30 : 0;
        if (c.guards)
            g.staff[ServiceId::Guards].hired = true, g.staff[ServiceId::Guards].count = 1,
            g.staff[ServiceId::Guards].upkeep = 700, g.money.expenses += 700;
        if (c.doctor)
            g.staff[ServiceId::Doctor].hired = true, g.staff[ServiceId::Doctor].count = 1,
            g.staff[ServiceId::Doctor].upkeep = 300, g.money.expenses += 300;
        const int32_t expenses = g.money.expenses;
        ScriptedRandom rng({hit(c.bankRoll, 140 + widen - 20 * c.difficulty), 0.5f,
                            hit(c.staffRoll, 70 + widen - 20 * c.difficulty)});
        drawMishaps(g, screen, rng);
        EXPECT_EQ(g.mishaps[MishapSlot::Bank].waiting, c.robbed);
        EXPECT_EQ(g.bank.deposit, c.robbed ? 0 : c.deposit);
        EXPECT_EQ(g.mishaps[MishapSlot::Bank].text,
                  c.robbed ? "Банк где хронились ваши капиталы ограбили" : "");
        EXPECT_EQ(g.mishaps[MishapSlot::Staff].text, c.staffText);
        // The slot waits exactly when it holds a line.
        EXPECT_EQ(g.mishaps[MishapSlot::Staff].waiting, *c.staffText != 0);
        const std::string lost = c.staffText;
        if (lost == "Врач скончался") {
            EXPECT_FALSE(g.staff[ServiceId::Doctor].hired);
            EXPECT_EQ(g.staff[ServiceId::Doctor].count, 0);
            EXPECT_EQ(g.money.expenses, expenses - 300) << "dismissed without refund";
        } else if (!lost.empty()) {
            EXPECT_FALSE(g.staff[ServiceId::Guards].hired);
            EXPECT_EQ(g.money.expenses, expenses - 700);
        } else {
            EXPECT_EQ(g.staff[ServiceId::Doctor].hired, c.doctor);
            EXPECT_EQ(g.staff[ServiceId::Guards].hired, c.guards);
        }
        EXPECT_TRUE(screen.messages.empty()) << "mishaps speak only in the season results";
    }
}

TEST(Mishaps, LinesReachTheSeasonResultsAndSlotsClearTheNextSeason) {
    // Difficulty 3 without guards gives a bank range of 80, so hit(10, 80) is roll 10. The zero
    // draws give business roll 0, the bar, and staff roll 0, the doctor.
    Game t(3);
    t.g.bank.deposit = 10000;
    t.own(asset(AssetId::Bar), 20000);
    t.hire(ServiceId::Doctor);
    t.season({{kBankDraw, hit(10, 80)}, {kBusinessDraw, 0.0f}, {kStaffDraw, 0.0f}});
    ASSERT_EQ(t.screen.results.size(), 1u);
    // The three lines come in slot order: bank, business, staff.
    EXPECT_EQ(t.screen.results[0],
              (std::vector<std::string>{"Банк где хронились ваши капиталы ограбили",
                                        "Бар обонкротился и был продан", "Врач скончался"}));
    EXPECT_EQ(t.g.bank.deposit, 0);
    EXPECT_FALSE(t.g.holdings[AssetId::Bar].owned);
    EXPECT_FALSE(t.g.staff[ServiceId::Doctor].hired);
    // The sale came before the books: the bar's income and upkeep are gone from the season.
    EXPECT_EQ(t.g.money.income, 0);
    // The following quiet season has an empty results list, and all three slots are cleared.
    t.season();
    EXPECT_TRUE(t.screen.results[1].empty());
    EXPECT_EQ(t.g.mishaps[MishapSlot::Bank].text, "");
    EXPECT_EQ(t.g.mishaps[MishapSlot::Business].text, "");
    EXPECT_EQ(t.g.mishaps[MishapSlot::Staff].text, "");
}

TEST(Career, Promotion) {
    struct Case {
        int16_t rank;
        int16_t wait;
        int items;  // how many of the six items, in property order, are owned
        int16_t rankAfter;
        int16_t waitAfter;
        std::vector<Shown> shown;
    };
    // The wait left is 4 minus the years waited: 1 gives 3, 0 gives 4 and 2 gives 2.
    const auto waiting = [](int left) {
        return Shown{"Ждёмс", "Перерыв в избирательстве 4 года, вам осталось ждать: " +
                                  std::to_string(left)};
    };
    const Shown limit{"Предел", "Вы уже ТОРВЕЛЬ"};
    // Items are owned in property order: ranks 1 and 2 need the first three, ranks 3 and 4 the
    // first five, and the top rank all six. A full wait of 4 lets the committee sit, and its
    // promotion or refusal resets the wait to 0; a shorter wait only says how long is left. At the
    // top rank the limit is said before the wait.
    for (const Case& c : std::vector<Case>{
             {0, 1, 6, 0, 1, {waiting(3)}},
             {0, 4, 2, 0, 0, {{"Нет", "Нужно купить мотоцикл, машину и квартиру"}}},
             {0, 4, 3, 1, 0, {{"Повышение", "Теперь вы барыга"}}},
             {1, 4, 3, 2, 0, {{"Повышение", "Теперь вы валютчик"}}},
             {2, 4, 4, 2, 0, {{"Нет", "Нужно купить мотоцикл, машину, квартиру, виллу и самолёт"}}},
             {2, 4, 5, 3, 0, {{"Повышение", "Теперь вы перекупщик"}}},
             {3, 4, 5, 4, 0, {{"Повышение", "Теперь вы предприниматель"}}},
             {4,
              4,
              5,
              4,
              0,
              {{"Нет", "Нужно купить мотоцикл, машину и квартиру, виллу, самолёт и замок"}}},
             {4, 0, 6, 4, 0, {waiting(4)}},
             {5, 4, 6, 5, 0, {limit}},
             {5, 2, 6, 5, 2, {limit, waiting(2)}},
         }) {
        GameState g;
        Recorder screen;
        g.career.rank = c.rank;
        g.career.yearsWaited = c.wait;
        g.player.age = 47;
        for (size_t i = 0; i < static_cast<size_t>(c.items); ++i)
            g.holdings[torvel::property()[i].id].owned = true;
        SCOPED_TRACE(testing::Message()
                     << "rank " << c.rank << " wait " << c.wait << " items " << c.items);
        promote(g, screen);
        EXPECT_EQ(g.career.rank, c.rankAfter);
        EXPECT_EQ(g.career.yearsWaited, c.waitAfter);
        EXPECT_EQ(screen.messages, c.shown);
        EXPECT_EQ(g.career.reachedTop, false) << "only a promotion into the top rank wins";
        // Each call redraws the rank box exactly once, whether it promotes, refuses or only waits.
        EXPECT_EQ(screen.changes, 1) << "the rank box is redrawn";
    }
}

TEST(Career, TheTopRankWinsOnceTheFortuneIsThere) {
    // A lawyer and all six items at 1000 each make rank 4 eligible for the top, and the started
    // game's wait lets the committee sit.
    Game t;
    t.hire(ServiceId::Lawyer);
    for (const Asset& a : property()) t.own(a, 1000);
    t.g.career.rank = 4;
    t.g.player.age = 52;
    promote(t.g, t.screen);
    EXPECT_EQ(t.screen.messages, (std::vector<Shown>{{"Повышение", "Теперь вы ТОРВЕЛЬ"}}));
    EXPECT_TRUE(t.g.career.reachedTop);
    EXPECT_EQ(t.g.career.rank, 5);
    EXPECT_EQ(t.g.career.ageAtTop, 52);
    EXPECT_EQ(statusName(t.g.career.rank), "Торвель");
    t.screen.messages.clear();
    // At the top rank the game ends only at the winning wealth: 9000000 in cash plays on, and
    // 10000000 ends it.
    t.g.money.cash = 9000000;
    t.season();
    EXPECT_EQ(t.screen.gameOvers, 0);
    t.g.money.cash = 10000000;
    // The price draws are added in case the game-over choice starts a new game.
    t.season({}, true);
    EXPECT_EQ(t.screen.gameOvers, 1);
    EXPECT_EQ(t.screen.messages.front().title, "Конец");
}

TEST(Journal, KeepsEveryEventOfItsSeasonOnce) {
    using Draws = std::vector<std::pair<size_t, float>>;
    struct Case {
        const char* what;
        std::function<void(Game&)> before;  // the player's moves in the season
        Draws draws;                        // the season end's draws changed
        std::string line;
        bool toldBeside;  // told beside the results' lines (a mishap is one of them already)
    };
    // A lawyer and the first three items are what rank 1 requires, so the promotion succeeds
    // within the season.
    const auto climber = [](Game& t) {
        t.hire(ServiceId::Lawyer);
        for (AssetId a : {AssetId::Motorcycle, AssetId::Car, AssetId::Flat}) t.own(asset(a), 1000);
    };
    // Beating roll 6 of 30 costs 2 points and theft roll 9 takes 7000, as in the beating table.
    // The doctor's loss is a mishap and already one of the results' lines, so it is not told again
    // beside them. A rank of 1 held without a lawyer, or with one but no items, is lost at the
    // season end.
    const Case cases[] = {
        {"beating",
         nullptr,
         {{kBeatingDraw, hit(6, 30)}},
         "Драка: Вас круто побили (Здоровье:-2)",
         true},
        {"theft",
         nullptr,
         {{kBeatingDraw, hit(9, 30)}},
         "Украли деньги: Вас ограбили (Наличные:-7000)",
         true},
        {"doctor lost",
         [](Game& t) { t.hire(ServiceId::Doctor); },
         {{kStaffDraw, 0.0f}},
         "Врач скончался",
         false},
        {"rank lost without the lawyer",
         [](Game& t) { t.g.career.rank = 1; },
         {},
         "Звание потеряно: «Барыга» стало «Обычный человек» — без адвоката звание не держится",
         true},
        {"rank lost without its property",
         [](Game& t) {
             t.hire(ServiceId::Lawyer);
             t.g.career.rank = 1;
         },
         {},
         "Звание потеряно: «Барыга» стало «Обычный человек» — нет имущества, которого оно требует",
         true},
        {"rank gained",
         [&](Game& t) {
             climber(t);
             promote(t.g, t.screen);
         },
         {},
         "Повышение: Теперь вы барыга",
         true},
        {"rank refused",
         [](Game& t) {
             t.hire(ServiceId::Lawyer);
             promote(t.g, t.screen);
         },
         {},
         "Комиссия отказала в звании «Барыга»: Нужно купить мотоцикл, машину и квартиру; ждать "
         "снова 4 года",
         true},
        {"doctor's verdict",
         [](Game& t) {
             t.hire(ServiceId::Doctor);
             t.g.health.level = 3;
             // The verdict carries the game's life expectancy, 61 for this started game.
             consultDoctor(t.g, t.screen);
             consultDoctor(t.g, t.screen);  // asked again, nothing new: told once
         },
         {},
         "Консультация у врача: Ваш врач, судя по состоянию Вашего здоровья, а оно отличное (3) "
         ", заявляет, что Вы больше 61 не проживёте",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Game t;
        if (c.before) c.before(t);
        auto draws = quietSeason();
        for (auto [at, value] : c.draws) draws[at] = value;
        t.rng.add(draws);
        ASSERT_EQ(endOfSeason(t.g, t.screen, t.rng, t.screen), SeasonEnd::Ended);
        // history.lines gives the journal of one stored season, here the one just ended.
        const auto journal = t.g.history.lines(t.g.history.seasons.back());
        EXPECT_EQ(std::count(journal.begin(), journal.end(), c.line), 1);
        // The events of the last season report are the lines told beside the results.
        const std::vector<std::string>& beside = t.screen.reports.back().events;
        EXPECT_EQ(std::count(beside.begin(), beside.end(), c.line), c.toldBeside ? 1 : 0);
        // The next season begins with a journal of its own.
        t.season();
        const auto next = t.g.history.lines(t.g.history.seasons.back());
        EXPECT_EQ(std::count(next.begin(), next.end(), c.line), 0);
    }
}

// Every ending, each decided where the rules decide it, is summed up alike: its cause, the
// seasons played by the calendar, the rank, the age, and the best and the last "Состояние".
TEST(Ending, TheSummaryTellsTheCauseTheSeasonsTheRankAndTheBestAndLastWealth) {
    struct Case {
        Ending cause;
        std::function<void(Game&)> prepare;  // the last season end then brings the ending
        bool lastSeason;                     // false: the player leaves instead
    };
    // Natural death comes when expectancy equals age. Beating and illness start from the worst
    // health with a scripted roll. An accident starts one year short of kOldestAge with expectancy
    // far off, and bankruptcy from a credit one year short of kCreditYearsBankrupt. A win comes
    // from the top rank holding the winning wealth in cash.
    const Case cases[] = {
        {Ending::NaturalDeath, [](Game& t) { t.g.health.lifeExpectancy = t.g.player.age; }, true},
        {Ending::Beating, [](Game& t) { t.g.health.level = kWorstHealth; }, true},
        {Ending::Illness, [](Game& t) { t.g.health.level = kWorstHealth; }, true},
        {Ending::Accident,
         [](Game& t) {
             t.g.player.age = kOldestAge - 1;
             t.g.health.lifeExpectancy = 200;
         },
         true},
        {Ending::Bankruptcy,
         [](Game& t) {
             t.g.bank.credit = 1;
             t.g.bank.creditYears = kCreditYearsBankrupt - 1;
         },
         true},
        {Ending::Left, [](Game&) {}, false},
        {Ending::Won,
         [](Game& t) {
             t.g.career.rank = kTopRank;
             t.g.career.reachedTop = true;
             t.g.money.cash = kWinningWealth;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.cause));
        Game t;
        // Exit is chosen at the game-over window, so no new game follows the ending.
        t.screen.choice = GameOverChoice::Exit;
        // A lawyer and every item keep the rank through the season ends.
        t.hire(ServiceId::Lawyer);
        for (const Asset& a : property()) t.own(a, 1000);
        t.g.career.rank = 3;
        // An expectancy of 90 keeps natural death out of the three preparing seasons.
        t.g.health.lifeExpectancy = 90;
        // Three seasons, the second the richest: spring, summer and autumn of 1999.
        t.season();
        // Summer is made the richest, at 900000 against 300000 in autumn, so it must be the best
        // entry: year 1999, season 2.
        t.g.money.cash = 900000;
        t.season();
        t.g.money.cash = 300000;
        t.season();
        c.prepare(t);
        int32_t last = 0;
        // Records the wealth at the moment the game-over window opens, as cash plus property plus
        // deposit, to compare with lastWealth.
        t.screen.onGameOver = [&] {
            last = t.g.money.cash + t.g.money.property + t.g.bank.deposit;
        };
        if (!c.lastSeason) {
            // Leaving ends the game before a fourth season end, hence 3 seasons and age 30.
            leaveGame(t.g, t.screen, t.rng);
        } else if (c.cause == Ending::Beating) {
            t.season({{kBeatingDraw, hit(4, 30)}});
        } else if (c.cause == Ending::Illness) {
            t.season({{kLifeDraw, hit(1, 3)}});
        } else {
            t.season();
        }
        ASSERT_EQ(t.screen.summaries.size(), 1u);
        const GameSummary& s = t.screen.summaries[0];
        EXPECT_EQ(s.cause, c.cause);
        EXPECT_EQ(s.seasons, c.lastSeason ? 4 : 3) << "the winter's end makes a year";
        EXPECT_EQ(s.rank, c.cause == Ending::Won ? kTopRank : 3);
        // Only the fourth season end, the winter's, takes the player from 30 to 31; the accident
        // case ends at kOldestAge.
        EXPECT_EQ(s.age, c.cause == Ending::Accident ? kOldestAge : c.lastSeason ? 31 : 30);
        EXPECT_EQ(s.lastWealth, last);
        // A win is told after its season is in the history; every other ending comes first.
        ASSERT_EQ(t.g.history.seasons.size(), c.cause == Ending::Won ? 4u : 3u);
        const SeasonEntry& summer = t.g.history.seasons[1];
        if (c.cause == Ending::Won) {
            EXPECT_EQ(s.bestWealth, s.lastWealth) << "the end itself was the best";
            EXPECT_EQ(s.bestYear, 0);
        } else {
            EXPECT_EQ(s.bestWealth, summer.wealth);
            EXPECT_GT(s.bestWealth, s.lastWealth);
            EXPECT_EQ(s.bestYear, 1999);
            EXPECT_EQ(s.bestSeason, 2);
        }
        // sinceLoad is false because these games were started, not loaded.
        EXPECT_FALSE(s.sinceLoad);
    }
}

TEST(Ending, TheSummaryIsSaidInWholeYearsAndSeasons) {
    struct Case {
        int32_t seasons;
        const char* played;
    };
    // Four seasons make a year, and the word forms follow the count: 10 seasons read as 2 years
    // and 2 seasons, and 37 as 9 years and 1 season.
    for (const Case& c : {Case{0, "Сыграно сезонов: 0 — 0 сезонов"},
                          {1, "Сыграно сезонов: 1 — 1 сезон"},
                          {4, "Сыграно сезонов: 4 — 1 год"},
                          {10, "Сыграно сезонов: 10 — 2 года и 2 сезона"},
                          {37, "Сыграно сезонов: 37 — 9 лет и 1 сезон"}}) {
        // Designated initializers leave every other summary field at its default.
        const auto lines = summaryLines({.cause = Ending::Left, .seasons = c.seasons});
        EXPECT_EQ(lines.at(1), c.played);
    }
    const auto lines = summaryLines({.cause = Ending::Accident,
                                     .seasons = 9,
                                     .rank = 1,
                                     .age = 121,
                                     .lastWealth = 250000,
                                     .bestWealth = 1234567,
                                     .bestYear = 2001,
                                     .bestSeason = 3,
                                     .sinceLoad = true});
    // Rank 1 is shown as step 2 of 6, counted from 1 up to kTopRank + 1. Wealth is grouped in
    // threes, and the best is labelled as since loading because sinceLoad is set. Season 3 of 2001
    // is shown as autumn.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "Причина: несчастный случай: в 121 год вас сбила машина",
                         "Сыграно сезонов: 9 — 2 года и 1 сезон",
                         "Звание: «" + statusName(1) + "», ступень 2 из 6",
                         "Возраст: 121 год",
                         "Лучшее «Состояние» с загрузки игры: 1 234 567 (Осень 2001)",
                         "Последнее «Состояние»: 250 000",
                     }));
    // Each ending says its own cause.
    std::set<std::string> causes;
    for (Ending e : {Ending::NaturalDeath, Ending::Beating, Ending::Illness, Ending::Accident,
                     Ending::Bankruptcy, Ending::Left, Ending::Won})
        causes.insert(summaryLines({.cause = e}).front());
    // Seven distinct first lines, so no two endings share a cause line.
    EXPECT_EQ(causes.size(), 7u);
}
