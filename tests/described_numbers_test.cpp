// The game's fixed numbers, each read from the one place the rules, the texts and the save take
// it from, against the number the player has always been told. A home changed by mistake shows
// here, named.
#include <gtest/gtest.h>

#include <utility>

#include "casino/chips.h"
#include "casino/door.h"
#include "core/difficulty.h"
#include "core/gamestate.h"
#include "core/money.h"
#include "fate/endgame.h"
#include "fate/health.h"
#include "game/helppages.h"
#include "market/assets.h"

using namespace torvel;

// Each fixed number is read from its constant and set beside the value the player is told; `what`
// names the one that moved.
TEST(DescribedNumbers, EachHomeHoldsTheDescribedNumber) {
    struct Case {
        const char* what;
        int64_t home;
        int64_t described;
    };
    // home is int64_t, so constants of any of the game's integer widths compare in one table.
    for (Case c : {Case{"youngest age", kYoungestAge, 14},
                   {"oldest age", kOldestAge, 121},
                   {"first year", kFirstYear, 1999},
                   {"first season", kFirstSeason, 1},
                   {"seasons in a year", kSeasonsInYear, 4},
                   {"committee years", kCommitteeYears, 4},
                   {"top rank", kTopRank, 5},
                   {"deposit percent a year", kDepositPercent, 5},
                   {"credit percent a season", kCreditPercent, 5},
                   {"credit years warned", kCreditYearsWarned, 9},
                   {"credit years to bankruptcy", kCreditYearsBankrupt, 10},
                   {"winning wealth", kWinningWealth, 10000000},
                   {"worker's wage percent", kWagePercent, 10},
                   {"hospital course price", kHospitalPrice, 100000},
                   {"hospital course points", kHospitalPoints, 2},
                   {"casino door fee", kEntranceFee, 500},
                   {"chip's change-back value", kChipValueOnLeaving, 2500},
                   {"roulette numbers", kRouletteNumbers, 12},
                   {"most bets", kMostBets, 6},
                   {"easy starting cash", kDifficulties[0].startingCash, 100000},
                   {"normal starting cash", kDifficulties[1].startingCash, 200000},
                   {"hard starting cash", kDifficulties[2].startingCash, 300000}})
        EXPECT_EQ(c.home, c.described) << c.what;
}

// The six chip units in their listed order, each with the text dollars() must give: the bare
// number followed by a dollar sign, with no grouping.
TEST(DescribedNumbers, ChipUnitsAndTheirTexts) {
    struct Case {
        int chips;
        int32_t price;
        const char* priceText;
    };
    const Case described[] = {{5, 20000, "20000$"},    {10, 35000, "35000$"},
                              {30, 100000, "100000$"}, {50, 150000, "150000$"},
                              {60, 190000, "190000$"}, {100, 300000, "300000$"}};
    // ASSERT rather than EXPECT, because the loop indexes described by the denominations' index
    // and a size mismatch must stop the test before it reads past the array.
    ASSERT_EQ(std::size(described), denominations().size());
    for (size_t d = 0; d < denominations().size(); ++d) {
        EXPECT_EQ(denominations()[d].chips, described[d].chips) << d;
        EXPECT_EQ(denominations()[d].price, described[d].price) << d;
        EXPECT_EQ(dollars(denominations()[d].price), described[d].priceText) << d;
    }
    // k5 and k10 must point at the 5- and 10-chip units, the ones that bets and the lohotron break
    // larger units into.
    EXPECT_EQ(denominations()[static_cast<size_t>(k5)].chips, 5);
    EXPECT_EQ(denominations()[static_cast<size_t>(k10)].chips, 10);
}

// The help says that the doctor, the lawyer and the guards cost what a worker does.
TEST(DescribedNumbers, StaffUpkeepIsTheWorkersWage) {
    // Every service's upkeep percent must equal the wage percent, 10; indexOf names any service
    // that differs.
    for (const Service& s : services()) EXPECT_EQ(s.upkeepPercent, kWagePercent) << indexOf(s.id);
}

TEST(DescribedNumbers, TheRefusalOfAPurchaseKeepsItsWords) {
    EXPECT_STREQ(kNoMoneyTitle, "Нет денег");
    EXPECT_STREQ(kNoCashText, "Нет наличных");
}

// The teaching pages are written from the rules' constants and tables: the sentences that carry
// them say what the rules do.
TEST(HelpPages, SayWhatTheRulesDo) {
    const std::pair<HelpPage, const char*> says[] = {
        {HelpPage::Start, "собрать 10\u00A0000\u00A0000 в графе «Состояние»"},
        {HelpPage::Season, "шанс 1 из 20"},
        {HelpPage::Bank, "Вклад приносит 5 % в год"},
        {HelpPage::Bank, "не погашен при 10 сменах года подряд"},
        {HelpPage::Exchange, "то есть 40 % цены покупки"},
        {HelpPage::Career, "2. Барыга: мотоцикл, машина, квартира\n"},
        {HelpPage::Career, "6. Торвель: мотоцикл, машина, квартира, вилла, самолёт, дворец\n"},
        {HelpPage::Career, "Комиссия собирается раз в 4 года"},
        {HelpPage::Health, "Вас круто побили (Здоровье:-2)"},
        {HelpPage::Health, "добавляет 2 очка за 100\u00A0000"},
        {HelpPage::Casino, "5 фишек — 20\u00A0000"},
        {HelpPage::Casino, "6 ставок: шанс 6 из 12, выигрыш 80 фишек"},
        {HelpPage::Casino, "меняется обратно по 2\u00A0500"},
    };
    // Each sentence is sought as a substring of its page, and a failure is labelled with the
    // page's title.
    for (const auto& [page, sentence] : says)
        EXPECT_NE(helpPageText(page).find(sentence), std::string::npos)
            << helpPageTitle(page) << ": " << sentence;
    // Every page from index 1 up to kHelpPageCount - 1 must have text; index 0 is not checked.
    for (size_t i = 1; i < kHelpPageCount; ++i)
        EXPECT_FALSE(helpPageText(static_cast<HelpPage>(i)).empty()) << i;
}
