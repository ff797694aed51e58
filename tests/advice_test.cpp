// The goal and risk panel's sentences: each warning stands exactly while its condition does, the
// progress is counted as the win is, and the health is only ever the doctor's last word.
#include "fate/advice.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>

#include "fate/career.h"
#include "fate/endgame.h"
#include "fate/health.h"
#include "persistence/savefile.h"
#include "started_game.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// A started game with no risk in it: guards, a doctor who has just spoken, no credit, no stakes.
struct SafeGame : StartedGame {
    // Hires one doctor and one guard service and sets the health level to 2, then consults the
    // doctor so that a told word exists; without that consult the Health item would warn, as the
    // "nothing told yet" case shows by clearing it.
    SafeGame() {
        for (ServiceId s : {ServiceId::Doctor, ServiceId::Guards}) {
            g.staff[s].hired = true;
            g.staff[s].count = 1;
        }
        g.health.level = 2;
        consultDoctor(g, screen);
    }
    // Sets only each listed asset's owned flag: nothing is paid and no upkeep or credit limit
    // changes, so the cases test ownership alone.
    void own(std::initializer_list<AssetId> items) {
        for (AssetId a : items) g.holdings[a].owned = true;
    }
};

// Gathers the kinds of the items flagged as warnings into a set, so a case is judged by which
// warnings stand, not by their order or by the items that only inform.
std::set<AdviceKind> warnings(const Outlook& o) {
    std::set<AdviceKind> w;
    for (const AdviceItem& item : o.items)
        if (item.warning) w.insert(item.kind);
    return w;
}

// Gives an empty string when the outlook has no item of that kind, so a missing item makes says()
// and the equality checks fail instead of reading through a null pointer.
std::string textOf(const Outlook& o, AdviceKind kind) {
    const AdviceItem* item = o.find(kind);
    return item ? item->text : "";
}

// A substring test: the assertions pin fragments of a sentence and leave the rest of its wording
// free.
bool says(const Outlook& o, AdviceKind kind, const std::string& words) {
    return textOf(o, kind).find(words) != std::string::npos;
}

using K = AdviceKind;

}  // namespace

// Each case changes a fresh safe game and names the exact set of warnings the outlook must then
// flag; an empty set means none at all.
TEST(Advice, EachWarningStandsExactlyWhileItsConditionHolds) {
    struct Case {
        const char* what;
        std::function<void(SafeGame&)> make;
        std::set<AdviceKind> expected;
    };
    const Case cases[] = {
        {"nothing at risk", [](SafeGame&) {}, {}},
        {"no guards",
         [](SafeGame& s) { s.g.staff[ServiceId::Guards].hired = false; },
         {K::NoGuards}},
        {"nothing told yet", [](SafeGame& s) { s.g.health.told = {}; }, {K::Health}},
        {"told a low level",
         [](SafeGame& s) {
             // Setting the level alone would not warn; the doctor is consulted again so that the
             // told word itself is low. The next two cases contrast this: a told 0 warns of
             // nothing, and a real level fallen to the worst stays unseen.
             s.g.health.level = -1;
             consultDoctor(s.g, s.screen);
         },
         {K::Health}},
        {"told level 0", [](SafeGame& s) { s.g.health.told.level = 0; }, {}},
        {"the level fell after the doctor spoke: not shown",
         [](SafeGame& s) { s.g.health.level = kWorstHealth; },
         {}},
        {"a rank with its items and the lawyer",
         [](SafeGame& s) {
             s.g.career.rank = 2;
             s.g.staff[ServiceId::Lawyer].hired = true;
             s.own({AssetId::Motorcycle, AssetId::Car, AssetId::Flat});
         },
         {}},
        {"a rank without the lawyer",
         [](SafeGame& s) {
             // Rank 2 with its three items keeps the rank only with a lawyer: the case before has
             // one and flags nothing, this one has none and expects RankLoss.
             s.g.career.rank = 2;
             s.own({AssetId::Motorcycle, AssetId::Car, AssetId::Flat});
         },
         {K::RankLoss}},
        {"a rank with the lawyer and an item sold",
         [](SafeGame& s) {
             // Rank 3 with the car missing from its items: the lawyer alone does not save the
             // rank.
             s.g.career.rank = 3;
             s.g.staff[ServiceId::Lawyer].hired = true;
             s.own({AssetId::Motorcycle, AssetId::Car, AssetId::Flat, AssetId::Villa});
         },
         {K::RankLoss}},
        {"the first rank has nothing to lose", [](SafeGame&) {}, {}},
        {"credit owed", [](SafeGame& s) { s.g.bank.credit = 1; }, {K::Credit}},
        {"credit repaid, years not yet counted back",
         [](SafeGame& s) { s.g.bank.creditYears = 3; },
         {}},
        {"a stake in a company below zero",
         [](SafeGame& s) {
             // A stake in a company valued below zero is flagged; the next two cases show that a
             // value of exactly zero, or no stake, is not.
             s.g.exchange[CompanyId::Sony].value = -1;
             s.g.exchange[CompanyId::Sony].stake = 2;
         },
         {K::BankruptStakes}},
        {"a company below zero without a stake",
         [](SafeGame& s) { s.g.exchange[CompanyId::Sony].value = -1; },
         {}},
        {"a stake in a company at zero",
         [](SafeGame& s) {
             s.g.exchange[CompanyId::Sony].value = 0;
             s.g.exchange[CompanyId::Sony].stake = 2;
         },
         {}},
        {"everything at once",
         [](SafeGame& s) {
             s.g.staff[ServiceId::Guards].hired = false;
             s.g.staff[ServiceId::Doctor].hired = false;
             s.g.health.told = {};
             s.g.career.rank = 1;
             s.g.bank.credit = 5000;
             s.g.exchange[CompanyId::Mmm].value = -10;
             s.g.exchange[CompanyId::Mmm].stake = 1;
         },
         {K::Health, K::RankLoss, K::Credit, K::BankruptStakes, K::NoGuards}},
    };
    for (const Case& c : cases) {
        SafeGame s;
        c.make(s);
        const Outlook o = outlook(s.g);
        EXPECT_EQ(warnings(o), c.expected) << c.what;
        // The rank warning is the season end's own check, told in advance.
        GameState after = s.g;
        checkRank(after);
        EXPECT_EQ(o.find(K::RankLoss) != nullptr, after.career.rank < s.g.career.rank) << c.what;
        // Every item has its sentence, and the progress, the rank and the health are always told.
        for (const AdviceItem& item : o.items) EXPECT_FALSE(item.text.empty()) << c.what;
        for (K always : {K::Progress, K::Rank, K::NextRank, K::Health})
            EXPECT_NE(o.find(always), nullptr) << c.what;
    }
}

// One game with every risk set, read for the figures and reasons each warning must quote; the
// credit amount is grouped with a no-break space.
TEST(Advice, WarningsSayTheirReasons) {
    SafeGame s;
    s.g.staff[ServiceId::Guards].hired = false;
    s.g.career.rank = 1;
    s.g.bank.credit = 12345;
    s.g.bank.creditYears = 9;
    s.g.exchange[CompanyId::Mmm].value = -10;
    s.g.exchange[CompanyId::Mmm].stake = 3;
    const Outlook o = outlook(s.g);
    EXPECT_TRUE(says(o, K::RankLoss, "Без адвоката в конце сезона звание «Барыга» будет потеряно"));
    EXPECT_TRUE(says(o, K::Credit, "Кредит 12\u00A0345"));
    EXPECT_TRUE(says(o, K::Credit, "Смен года с долгом подряд: 9 из 10; на 10-й — банкротство"));
    EXPECT_TRUE(says(o, K::Credit, "Верните кредит до конца зимы"));
    EXPECT_TRUE(says(o, K::BankruptStakes, "АО МММ (3 %)"));
    EXPECT_TRUE(says(o, K::BankruptStakes, "продажа процента стоит денег"));
    EXPECT_TRUE(says(o, K::NoGuards, "могут избить"));

    // Rank 3 with a lawyer but no car: the warning names both ranks and the item to buy back.
    s.g.staff[ServiceId::Lawyer].hired = true;
    s.g.career.rank = 3;
    s.own({AssetId::Motorcycle, AssetId::Flat, AssetId::Villa, AssetId::Plane});
    EXPECT_TRUE(says(outlook(s.g), K::RankLoss,
                     "звание «Перекупщик» понизится до «Обычный человек»: для него нужно снова "
                     "купить машину"));
}

// Wealth becomes thousandths of the goal, clamped to 0..1000 and shown with a decimal comma:
// 150000 of the 10 000 000 goal is 15, shown as 1,5 %.
TEST(Advice, ProgressIsCountedAsTheWinIs) {
    struct Case {
        int32_t wealth;
        int permille;
        const char* percent;
    };
    // 9999999 gives 999.9999 thousandths, cut down to 999, so 100 % is shown only at the goal
    // itself; negative wealth shows 0, and three times the goal shows 100.
    for (Case c : {Case{0, 0, "0\u00A0%"},
                   {-5000, 0, "0\u00A0%"},
                   {150000, 15, "1,5\u00A0%"},
                   {9999999, 999, "99,9\u00A0%"},
                   {kWinningWealth, 1000, "100\u00A0%"},
                   {kWinningWealth * 3, 1000, "100\u00A0%"}}) {
        SafeGame s;
        s.g.money.wealth = c.wealth;
        const Outlook o = outlook(s.g);
        EXPECT_EQ(o.permille, c.permille) << c.wealth;
        EXPECT_EQ(o.percent, c.percent) << c.wealth;
        EXPECT_EQ(o.goal, kWinningWealth);
        EXPECT_TRUE(says(o, K::Progress, "из 10\u00A0000\u00A0000")) << textOf(o, K::Progress);
    }
    for (int16_t rank = 0; rank <= kTopRank; ++rank) {
        SafeGame s;
        s.g.career.rank = rank;
        const Outlook o = outlook(s.g);
        EXPECT_EQ(o.rankStep, rank + 1);
        EXPECT_TRUE(says(o, K::Rank, "ступень " + std::to_string(rank + 1) + " из 6"));
    }
}

// At rank 0 with only a car, the next rank lists the items still missing and the lawyer.
TEST(Advice, TheNextStepNamesWhatIsMissingAndTheCommitteesYears) {
    SafeGame s;
    s.own({AssetId::Car});
    Outlook o = outlook(s.g);
    EXPECT_EQ(textOf(o, K::NextRank),
              "Следующее звание «Барыга» (ступень 2 из 6): нужно купить мотоцикл и квартиру и "
              "нанять адвоката.");
    // Without a lawyer the committee's button is hidden: the advice says how to make it appear.
    EXPECT_TRUE(says(o, K::Committee,
                     "Комитет примет вас сейчас, но кнопка «Подняться по служебной лестнице» "
                     "появится, только когда вы наймёте адвоката в «Куп./\u2060Прод.»."));
    EXPECT_TRUE(says(o, K::Committee, "начинает ожидание в 4 года заново"));
    s.g.staff[ServiceId::Lawyer].hired = true;
    EXPECT_TRUE(says(outlook(s.g), K::Committee,
                     "Комитет примет вас сейчас: «Подняться по служебной лестнице»."));
    s.g.staff[ServiceId::Lawyer].hired = false;

    s.own({AssetId::Motorcycle, AssetId::Flat});
    s.g.staff[ServiceId::Lawyer].hired = true;
    // With the items and the lawyer in hand, the committee counts down from 4 years: 1 waited
    // leaves 3, and 3 waited leaves 1.
    s.g.career.yearsWaited = 1;
    o = outlook(s.g);
    EXPECT_TRUE(says(o, K::NextRank, "имущество и адвокат есть"));
    EXPECT_TRUE(says(o, K::Committee, "Комитет соберётся через 3 года"));
    s.g.career.yearsWaited = 3;
    // The trailing space makes the check match the singular form only, not the plural that begins
    // the same way.
    EXPECT_TRUE(says(outlook(s.g), K::Committee, "через 1 год "));

    // At the top rank nothing is next; once reachedTop is set, the advice says the title was
    // received and the committee item disappears.
    s.g.career.rank = kTopRank;
    EXPECT_EQ(textOf(outlook(s.g), K::NextRank), "Звание «Торвель» — высшее.");
    s.g.career.reachedTop = true;
    o = outlook(s.g);
    EXPECT_TRUE(says(o, K::NextRank, "«Торвель» получено"));
    EXPECT_EQ(o.find(K::Committee), nullptr);
}

TEST(Advice, HealthIsTheDoctorsLastWordAndWhenHeSaidIt) {
    SafeGame s;
    s.g.health.told = {};
    s.g.staff[ServiceId::Doctor].hired = false;
    // With no doctor hired, consultDoctor returns false and leaves told.given unset, and the
    // Health text points to hiring one; once one is hired, it points to asking him.
    EXPECT_FALSE(consultDoctor(s.g, s.screen)) << "no doctor, no word";
    EXPECT_FALSE(s.g.health.told.given);
    EXPECT_TRUE(
        says(outlook(s.g), K::Health, "неизвестно — его скажет только врач: наймите врача"));
    s.g.staff[ServiceId::Doctor].hired = true;
    EXPECT_TRUE(says(outlook(s.g), K::Health, "неизвестно — спросите врача"));

    s.g.health.level = 3;
    const int changes = s.screen.changes;
    EXPECT_TRUE(consultDoctor(s.g, s.screen));
    EXPECT_GT(s.screen.changes, changes) << "the panel is redrawn";
    EXPECT_EQ(textOf(outlook(s.g), K::Health),
              "Здоровье: 3 (от -5 до 5), так сказал врач в этом сезоне.");

    // The level moves unseen; the word and its season stay until the doctor is asked again.
    s.g.health.level = -4;
    // season() moves the game on; the health text keeps the told 3, names the season it was told
    // in and adds that it may have changed, while the real -4 appears nowhere.
    s.season();
    const Outlook later = outlook(s.g);
    EXPECT_TRUE(says(later, K::Health,
                     "Здоровье: 3 (от -5 до 5), так сказал врач весной 1999 года; "
                     "с тех пор оно могло измениться."));
    EXPECT_EQ(textOf(later, K::Health).find("-4"), std::string::npos);
    consultDoctor(s.g, s.screen);
    EXPECT_TRUE(says(outlook(s.g), K::Health, "Здоровье: -4"));
    EXPECT_TRUE(says(outlook(s.g), K::Health, "Курс поднятия здоровья прибавляет 2"));

    // A loaded game and a new game start with nothing told.
    const Result<std::string> bytes = writeSave(s.g);
    // The told word is not carried by a save: after writing and loading, given is false, and
    // newGame clears it too.
    ASSERT_TRUE(succeeded(bytes));
    GameState loaded = s.g;
    ASSERT_TRUE(succeeded(loadGame(loaded, s.screen, *bytes)));
    EXPECT_FALSE(loaded.health.told.given);
    s.rng.addN(kPriceDraws, 0.5f);
    newGame(s.g, s.screen, s.rng);
    EXPECT_FALSE(s.g.health.told.given);
}
