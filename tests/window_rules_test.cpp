// The rules the windows run without a screen: what the market and the exchange do to the record as
// they open, the difficulty names, and the keys' table with the help page written from it.
#include <gtest/gtest.h>

#include <sstream>

#include "core/difficulty.h"
#include "core/display.h"
#include "core/keys.h"
#include "exchange/shares.h"
#include "game/helppages.h"
#include "market/pricelist.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

TEST(Opening, MarketDrawsThePricesOnlyWhenDue) {
    GameState g;
    g.calendar.year = 1999;
    g.calendar.pricesDue = true;
    ScriptedRandom rng;
    rng.addN(kPriceDraws, 0.5f);
    updatePrices(g, rng);
    EXPECT_EQ(rng.left(), 0u);
    EXPECT_EQ(rng.reseeds, 1);
    EXPECT_FALSE(g.calendar.pricesDue);
    // The described prices of spring 1999 at a draw of one half, halves to the even neighbour.
    struct Case {
        PriceOf of;
        int32_t price;
    };
    for (Case c : {Case{WorkerHire{}, 1750},  // 249.5 + 1500
                   {ServiceId::Doctor, 15750},
                   {ServiceId::Lawyer, 32500},
                   {ServiceId::Guards, 56750},
                   {AssetId::Bar, 10167},
                   {AssetId::Plant, 2166667},
                   {AssetId::Motorcycle, 375},
                   {AssetId::Palace, 1050000}}) {
        SCOPED_TRACE(c.price);
        const PriceRow* row = nullptr;
        for (const PriceRow& r : priceList())
            if (r.of == c.of) row = &r;
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(priceField(g, *row), c.price);
    }

    // Opened again in the same season, or after a game was loaded: nothing is drawn (the script
    // is empty) and the prices stay.
    const int32_t palace = g.holdings[AssetId::Palace].price;
    updatePrices(g, rng);
    EXPECT_EQ(rng.reseeds, 2);
    EXPECT_EQ(g.holdings[AssetId::Palace].price, palace);
    EXPECT_FALSE(g.calendar.pricesDue);
}

TEST(Opening, ExchangeDerivesTheSharePricesAndRecountsTheWealth) {
    GameState g;
    g.exchange[CompanyId::Microsoft].value = 5000000;
    g.exchange[CompanyId::Microsoft].stake = 3;
    g.exchange[CompanyId::Kodak].value = 1234567;
    g.exchange[CompanyId::Kodak].stake = 7;
    g.money.cash = 100;
    g.money.property = 20;
    g.bank.deposit = 1030;
    Recorder screen;
    // As the exchange window opens.
    deriveSharePrices(g, screen);
    refreshDisplay(g, screen);
    EXPECT_EQ(g.exchange[CompanyId::Microsoft].stakeIncome, 1500);
    EXPECT_EQ(g.exchange[CompanyId::Microsoft].sellPrice, 5000);
    EXPECT_EQ(g.exchange[CompanyId::Microsoft].buyPrice, 12500);
    EXPECT_EQ(g.exchange[CompanyId::Kodak].stakeIncome, 864);  // 864.1969
    EXPECT_EQ(g.exchange[CompanyId::Kodak].sellPrice, 1235);   // 1234.567
    EXPECT_EQ(g.exchange[CompanyId::Kodak].buyPrice, 3086);    // 3086.4175
    EXPECT_EQ(g.bank.yearlyInterest, 52);
    EXPECT_EQ(g.money.wealth, 1150);
    EXPECT_GE(screen.changes, 1);
}

TEST(Difficulty, TwoNamesForTheMiddleOne) {
    struct Case {
        int16_t level;
        const char* shown;
        const char* record;
    };
    for (Case c : {Case{1, "Легко", "Легко"},
                   {2, "Нормально", "Средне"},
                   {3, "Трудно", "Трудно"},
                   {0, "", ""},
                   {4, "", ""},
                   {-1, "", ""}}) {
        SCOPED_TRACE(c.level);
        EXPECT_EQ(difficultyName(c.level), c.shown);
        EXPECT_EQ(difficultyRecordName(c.level), c.record);
    }
}

// The keys page lists every key of the table, window by window, and nothing else.
TEST(Keys, TheKeysPageListsExactlyTheTable) {
    EXPECT_EQ(helpPageTitle(HelpPage::Keys), "Клавиши");
    std::vector<std::string> listed, headings;
    std::istringstream page(helpPageText(HelpPage::Keys));
    for (std::string line; std::getline(page, line);) {
        if (line.rfind("• ", 0) == 0) listed.push_back(line);
        if (!line.empty() && line.back() == ':') headings.push_back(line);
    }
    std::vector<std::string> table, windows;
    for (const KeyBinding& b : keyBindings()) {
        table.push_back("• " + keyName(b) + " — " + b.description);
        const std::string heading = keyWindowName(b.window) + ":";
        if (windows.empty() || windows.back() != heading) windows.push_back(heading);
    }
    EXPECT_EQ(listed, table);
    EXPECT_EQ(headings, windows);
}

// The keys desktop games have, and no key that does two things in one window.
TEST(Keys, TheTableHasTheExpectedKeysEachDoingOneThing) {
    const auto keyOf = [](KeyAction a, KeyWindow w) {
        for (const KeyBinding& b : keyBindings())
            if (b.action == a && b.window == w) return std::string(b.keys);
        return std::string();
    };
    EXPECT_EQ(keyOf(KeyAction::Help, KeyWindow::Every), "F1");
    EXPECT_EQ(keyOf(KeyAction::Save, KeyWindow::Main), "Ctrl+S");
    EXPECT_EQ(keyOf(KeyAction::Load, KeyWindow::Main), "Ctrl+O");
    EXPECT_EQ(keyOf(KeyAction::NewGame, KeyWindow::Main), "Ctrl+N");
    EXPECT_EQ(keyOf(KeyAction::Quit, KeyWindow::Main), "Ctrl+Q");
    EXPECT_EQ(keyOf(KeyAction::History, KeyWindow::Main), "Ctrl+H");
    const std::string end = keyOf(KeyAction::EndSeason, KeyWindow::Main);
    for (const char* alone : {"", "Return", "Enter", "Space"}) EXPECT_NE(end, alone);
    std::vector<int16_t> bets;
    for (const KeyBinding& b : keyBindings())
        if (b.action == KeyAction::Bet) bets.push_back(b.number);
    EXPECT_EQ(bets, (std::vector<int16_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    const auto all = keyBindings();
    for (size_t i = 0; i < all.size(); ++i)
        for (size_t k = i + 1; k < all.size(); ++k) {
            const bool together = all[i].window == all[k].window ||
                                  all[i].window == KeyWindow::Every ||
                                  all[k].window == KeyWindow::Every;
            EXPECT_FALSE(together && std::string(all[i].keys) == all[k].keys)
                << all[i].keys << " in " << keyWindowName(all[k].window);
        }
}
