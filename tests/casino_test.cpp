// The casino: the door, chips and their breaking, the number game, the lohotron, leaving.
#include <gtest/gtest.h>

#include "casino/chips.h"
#include "casino/door.h"
#include "casino/lohotron.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// Indexes into Chips::units for the 30-, 50-, 60- and 100-chip units, in the order denominations()
// lists them: 5, 10, 30, 50, 60, 100.
constexpr int k30 = 2, k50 = 3, k60 = 4, k100 = 5;

// Builds a hand from (unit index, count) pairs. Every unit not named keeps the count a fresh Chips
// holds, and a repeated index keeps the last count given.
Chips holding(std::initializer_list<std::pair<int, int64_t>> units) {
    Chips c;
    for (auto [d, n] : units) c.units[static_cast<size_t>(d)] = n;
    return c;
}

// The draw that lands on roulette number k out of 12; number(0), a draw of 0.0, is the one the
// spin tests use for zero.
float number(int k) { return static_cast<float>(k) / 12.0f; }
// One fixed draw per face, fed to the lohotron in reel order; the tests below use no other values
// for the reels.
float face(Face f) { return f == Face::Smiling ? 0.1f : f == Face::Neutral ? 0.5f : 0.9f; }

}  // namespace

// Paying needs the full 500 whatever the guards: 500 leaves 0, while 499 and -10 are refused and
// keep their cash. Going in with the guards costs nothing but needs them hired; without them the
// player stays AtTheDoor even with 100000.
TEST(Casino, Door) {
    struct Case {
        int32_t cash;
        bool guards;
        DoorWay way;
        DoorOutcome outcome;
        int32_t cashAfter;
        const char* said;
    };
    for (const Case& c : std::vector<Case>{
             {500, false, DoorWay::Pay, DoorOutcome::Inside, 0, nullptr},
             {499, false, DoorWay::Pay, DoorOutcome::Outside, 499, "У вас нет 500$"},
             {-10, true, DoorWay::Pay, DoorOutcome::Outside, -10, "У вас нет 500$"},
             {100, true, DoorWay::Guards, DoorOutcome::Inside, 100, nullptr},
             {100000, false, DoorWay::Guards, DoorOutcome::AtTheDoor, 100000, "У вас нет охраны"},
         }) {
        SCOPED_TRACE(c.cash);
        GameState g;
        Recorder screen;
        g.money.cash = c.cash;
        g.staff[ServiceId::Guards].hired = c.guards;
        EXPECT_EQ(payAtDoor(g, screen, c.way), c.outcome);
        EXPECT_EQ(g.money.cash, c.cashAfter);
        // A null text means the door says nothing.
        const std::vector<Shown> said =
            c.said ? std::vector<Shown>{{"Нет", c.said}} : std::vector<Shown>{};
        EXPECT_EQ(screen.messages, said);
        EXPECT_TRUE(g.staff[ServiceId::Guards].hired == c.guards) << "the guards stay hired";
    }
}

TEST(Casino, BuyingAndChangingBack) {
    GameState g;
    Recorder screen;
    Chips c;
    g.money.cash = 20000;
    buyChips(g, screen, c, k5);
    EXPECT_EQ(g.money.cash, 0);
    EXPECT_EQ(c.chipCount(), 5);
    buyChips(g, screen, c, k100);  // short of money: nothing, and nothing said
    EXPECT_EQ(c.chipCount(), 5);
    EXPECT_TRUE(screen.messages.empty());
    // Leaving pays 2500 a chip, so the 5 chips bought for 20000 return 12500.
    leaveCasino(g, screen, c);
    EXPECT_EQ(g.money.cash, 12500) << "20000 in, 12500 out";
    EXPECT_EQ(c.chipCount(), 0);

    // 1000000 covers the dearest unit, 300000, so each purchase must go through and charge exactly
    // the listed price for the listed chip count.
    for (int d = 0; d < kDenominations; ++d) {
        GameState rich;
        Chips mine;
        rich.money.cash = 1000000;
        buyChips(rich, screen, mine, d);
        EXPECT_EQ(rich.money.cash, 1000000 - denominations()[static_cast<size_t>(d)].price);
        EXPECT_EQ(mine.chipCount(), denominations()[static_cast<size_t>(d)].chips);
    }
}

TEST(Casino, ChipsChangedBackAtTheCashLimitLoseNothingUnsaid) {
    struct Case {
        int32_t cash, bank;
        int64_t hundreds;  // units of 100 chips held
        int32_t cashAfter, bankAfter;
        int64_t lost;         // named in the message
        const char* message;  // nullptr: nothing said
    };
    // Each hundred-unit is 100 chips at 2500, so 2 units return 500000. In the third row cash sits
    // 100000 below INT32_MAX, so 100000 fills it and 400000 goes to the deposit. In the fifth,
    // cash is full and the deposit has 100000 of room, so 400000 is lost. In the last, 100000
    // chips return 250000000: cash takes 1, the full deposit nothing, and 249999999 is lost.
    for (const Case& c : std::vector<Case>{
             {1000, 5, 2, 501000, 5, 0, nullptr},
             {INT32_MAX - 500000, 0, 2, INT32_MAX - 500000 + 500000, 0, 0, nullptr},
             {2147383647, 0, 2, INT32_MAX, 400000, 0,
              "Наличные не вмещают всех денег за фишки: 400000 положено на ваш счёт в банке"},
             {-1000, 7, 2, 499000, 7, 0, nullptr},
             {INT32_MAX, INT32_MAX - 100000, 2, INT32_MAX, INT32_MAX, 400000,
              "Наличные и счёт в банке не вмещают всех денег за фишки: 100000 положено на счёт, "
              "а 400000 пропало"},
             {INT32_MAX - 1, INT32_MAX, 1000, INT32_MAX, INT32_MAX, 250000000 - 1,
              "Наличные и счёт в банке не вмещают всех денег за фишки: 249999999 пропало"},
         }) {
        GameState g;
        Recorder screen;
        g.money.cash = c.cash;
        g.bank.deposit = c.bank;
        Chips chips = holding({{k100, c.hundreds}});
        // Kept in int64 with the sums below, so totals past INT32_MAX are compared without
        // wrapping.
        const int64_t back = chips.chipCount() * kChipValueOnLeaving;
        leaveCasino(g, screen, chips);
        EXPECT_EQ(g.money.cash, c.cashAfter);
        EXPECT_EQ(g.bank.deposit, c.bankAfter);
        // Money is conserved: cash, deposit and the chips' value before equal cash and deposit
        // after plus the loss the message names.
        EXPECT_EQ(int64_t{c.cash} + c.bank + back, int64_t{g.money.cash} + g.bank.deposit + c.lost)
            << "nothing changed back is lost unsaid";
        if (c.message) {
            EXPECT_EQ(screen.messages, (std::vector<Shown>{{"Казино", c.message}}));
        } else {
            EXPECT_TRUE(screen.messages.empty());
        }
        EXPECT_EQ(chips.chipCount(), 0);
    }
}

TEST(Casino, BetsBreakLargerUnitsIntoTens) {
    struct Case {
        Chips before;
        bool taken;
        std::array<int64_t, 6> after;
    };
    // A bet takes 10 chips, breaking larger units into tens. One 100 becomes ten tens and leaves
    // 9. A 100 and a 60 give 16 tens and leave 15. Of two 50s and a 30, the 30 and one 50 are
    // broken, leaving seven tens and a 50. A single five is refused, two fives make the ten, and a
    // ten in hand is taken before any fives.
    for (const Case& c : std::vector<Case>{
             {holding({{k100, 1}}), true, {0, 9, 0, 0, 0, 0}},
             {holding({{k100, 1}, {k60, 1}}), true, {0, 15, 0, 0, 0, 0}},
             {holding({{k50, 2}, {k30, 1}}), true, {0, 7, 0, 1, 0, 0}},
             {holding({{k5, 1}}), false, {1, 0, 0, 0, 0, 0}},
             {holding({{k5, 2}}), true, {0, 0, 0, 0, 0, 0}},
             {holding({{k5, 3}, {k10, 1}}), true, {3, 0, 0, 0, 0, 0}},
         }) {
        Recorder screen;
        Chips chips = c.before;
        placeBet(screen, chips, 7);
        EXPECT_EQ(chips.units, c.after);
        EXPECT_EQ(chips.bets[7], c.taken);
        EXPECT_EQ(chips.betCount, c.taken ? 1 : 0);
        if (!c.taken) {
            EXPECT_EQ(screen.messages, (std::vector<Shown>{{"Нет", "Нужно хотя бы 10 фишек"}}));
        }
    }
}

TEST(Casino, SixBetsAtMostAndASpinClearsTheTable) {
    Recorder screen;
    Chips c = holding({{k10, 10}});
    // Seven bets from ten tens: six are taken, costing 60 chips and leaving 4 tens, and the
    // seventh, on number 7, is refused with one message.
    for (int k = 1; k <= 7; ++k) placeBet(screen, c, k);
    EXPECT_EQ(c.betCount, 6);
    EXPECT_FALSE(c.bets[7]);
    EXPECT_EQ(c.units[k10], 4);
    EXPECT_EQ(screen.messages,
              (std::vector<Shown>{{"Набор закончен", "Ставки больше не принимаются"}}));
    // The spin lands on 0. The six stakes are not returned, and the table is cleared for the next
    // round.
    ScriptedRandom rng({number(0)});
    spin(screen, rng, c);
    EXPECT_EQ(screen.messages.back(), (Shown{"Проигрыш", "К сожалению вы проиграли"}))
        << "0 always loses";
    EXPECT_EQ(c.betCount, 0);
    for (bool b : c.bets) EXPECT_FALSE(b);
    EXPECT_EQ(c.units[k10], 4) << "staked chips are gone";
}

TEST(Casino, ASpinWithoutBetsDrawsNothing) {
    Recorder screen;
    Chips c = holding({{k10, 1}});
    // Given no draws at all, so the spin is expected to stop at its message without drawing.
    ScriptedRandom rng;
    spin(screen, rng, c);
    EXPECT_EQ(screen.messages, (std::vector<Shown>{{"Ставки", "Сделайте свои ставки"}}));
}

TEST(Casino, PrizesByTheNumberOfBets) {
    struct Case {
        int bets;
        const char* text;
        int64_t tens;
        int64_t fives;
    };
    // Every row stakes all its tens, so only the prize remains. One bet pays 110 chips, two pay
    // 80, three and four pay 70, five pay 75 as seven tens and a five, and six pay 80.
    for (const Case& c : std::vector<Case>{
             {1, "Поздравляю, такой выигрыш бывает только раз в жизни", 11, 0},
             {2, "Поздравляю, так у нас играют редко", 8, 0},
             {3, "Поздравляю, вы выиграли много денег", 7, 0},
             {4, "Вы выиграли, удача благосклонна к вам", 7, 0},
             {5, "Поздравляю, вы выиграли", 7, 1},
             {6, "Поздравляю, выигрыш", 8, 0},
         }) {
        SCOPED_TRACE(c.bets);
        Recorder screen;
        Chips chips = holding({{k10, c.bets}});
        // Bets go on 12, 11 and downwards, one per bet, so 12 is always among them.
        for (int k = 12; k > 12 - c.bets; --k) placeBet(screen, chips, k);
        ScriptedRandom rng({0.99f});  // 11.88 rounds to 12, which wins half as often
        spin(screen, rng, chips);
        EXPECT_EQ(chips.lastSpin, 12);
        EXPECT_EQ(screen.messages, (std::vector<Shown>{{"Выигрыш", c.text}}));
        EXPECT_EQ(chips.units[k10], c.tens);
        EXPECT_EQ(chips.units[k5], c.fives);
    }
}

TEST(Casino, LohotronBreaksUnitsIntoFivesWhenFewerThanTwoAreHeld) {
    struct Case {
        Chips before;
        std::array<int64_t, 6> after;  // before any prize: the faces are neutral, sad, sad
    };
    // Each play costs one five. With fewer than two fives held, units are first broken into fives.
    // One five plus a 100 gives 21 fives, 20 after paying. A lone ten gives 2 and leaves 1. A ten
    // and a 30 give 8 and leave 7. With two fives already held, the 100 stays whole.
    for (const Case& c : std::vector<Case>{
             {holding({{k5, 1}, {k100, 1}}), {20, 0, 0, 0, 0, 0}},
             {holding({{k10, 1}}), {1, 0, 0, 0, 0, 0}},
             {holding({{k5, 2}, {k100, 1}}), {1, 0, 0, 0, 0, 1}},
             {holding({{k10, 1}, {k30, 1}}), {7, 0, 0, 0, 0, 0}},
         }) {
        Recorder screen;
        Chips chips = c.before;
        // The reels start blank and must end showing the three scripted faces.
        Reels reels{Face::None, Face::None, Face::None};
        ScriptedRandom rng({face(Face::Neutral), face(Face::Sad), face(Face::Sad)});
        playLohotron(screen, rng, chips, reels);
        EXPECT_EQ(chips.units, c.after);
        EXPECT_EQ(reels, (Reels{Face::Neutral, Face::Sad, Face::Sad}));
        EXPECT_TRUE(screen.messages.empty());
    }
}

TEST(Casino, LohotronWithoutChipsLeavesTheFaces) {
    Recorder screen;
    Chips chips;
    Reels reels{Face::Sad, Face::Smiling, Face::Neutral};
    ScriptedRandom rng;
    // Without chips the play is refused before any draw, so the reels keep their old faces.
    playLohotron(screen, rng, chips, reels);
    EXPECT_EQ(screen.messages, (std::vector<Shown>{{"Нет", "Нет фишек"}}));
    EXPECT_EQ(reels, (Reels{Face::Sad, Face::Smiling, Face::Neutral}));
}

TEST(Casino, LohotronPays) {
    struct Case {
        Reels faces;
        const char* text;
        int64_t fives;
    };
    const Face S = Face::Smiling, N = Face::Neutral, B = Face::Sad;
    // Each row starts with two fives, pays one, and expects 1 + prize fives. Three smiling faces
    // pay 7, three neutral 4, three sad 1, and smiling, neutral, sad in that order pays 12. The
    // mixed rows pay nothing and say nothing.
    for (const Case& c : std::vector<Case>{
             {{S, S, S}, "!!!Вы выиграли!!!:-)", 7},
             {{N, N, N}, "Поздравляю, вы выиграли :-|", 4},
             {{B, B, B}, "Выигриш :-(", 1},
             {{S, N, B}, "JACKPOT :-) :-| :-(", 12},
             {{S, N, S}, nullptr, 0},
             {{B, N, S}, nullptr, 0},
         }) {
        Recorder screen;
        Chips chips = holding({{k5, 2}});
        Reels reels{};
        ScriptedRandom rng({face(c.faces[0]), face(c.faces[1]), face(c.faces[2])});
        playLohotron(screen, rng, chips, reels);
        EXPECT_EQ(reels, c.faces);
        EXPECT_EQ(chips.units[k5], 1 + c.fives);
        const std::vector<Shown> said =
            c.text ? std::vector<Shown>{{"Выигрыш", c.text}} : std::vector<Shown>{};
        EXPECT_EQ(screen.messages, said);
    }
}
