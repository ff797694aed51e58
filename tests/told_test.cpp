// Every act of the player that changes figures is told in words as well: the status line a
// screen reader speaks says what the figures alone would show.
#include <gtest/gtest.h>

#include <functional>

#include "bank/bank.h"
#include "casino/chips.h"
#include "casino/lohotron.h"
#include "exchange/shares.h"
#include "exchange/trade.h"
#include "market/assets.h"
#include "recorder.h"

using namespace torvel;
using namespace torvel::test;

namespace {

// One player act: a trace label, the act run on a fresh state and recorder, and the lines the
// status line is expected to tell, in order.
struct Act {
    const char* what;
    std::function<void(GameState&, Recorder&)> act;
    std::vector<std::string> told;
};

}  // namespace

TEST(Told, EveryActThatChangesFiguresIsToldInWords) {
    // Amounts are told with a space between thousands. The diner sells for 5 155, half of 10 309
    // rounded up from 5154.5.
    const std::vector<Act> acts = {
        {"a bar bought",
         [](GameState& g, Recorder& s) { buyAsset(g, s, asset(AssetId::Bar)); },
         {"Куплен бар за 10 309"}},
        {"a diner bought and sold",
         [](GameState& g, Recorder& s) {
             buyAsset(g, s, asset(AssetId::Diner));
             sellAsset(g, s, asset(AssetId::Diner));
         },
         {"Куплена забегаловка за 10 309", "Продана забегаловка за 5 155"}},
        {"the guards hired and dismissed",
         [](GameState& g, Recorder& s) {
             hireService(g, s, service(ServiceId::Guards));
             dismissService(g, s, service(ServiceId::Guards));
         },
         {"Нанята охрана за 20 000", "Уволена охрана"}},
        {"a worker hired and dismissed",
         [](GameState& g, Recorder& s) {
             hireWorker(g, s);
             dismissWorker(g, s);
         },
         {"Нанят рабочий за 1 500, рабочих: 6", "Уволен рабочий, рабочих: 5"}},
        {"a credit taken and repaid",
         [](GameState& g, Recorder& s) {
             bankOperation(g, s, BankOp::TakeCredit, 10000);
             bankOperation(g, s, BankOp::Repay, 10000);
         },
         {"Ссуда 10 000 взята", "Ссуда 10 000 погашена"}},
        {"money deposited and withdrawn",
         [](GameState& g, Recorder& s) {
             bankOperation(g, s, BankOp::Deposit, 100000);
             bankOperation(g, s, BankOp::Withdraw, 1000);
         },
         {"В банк положено 100 000", "Из банка снято 1 000"}},
        {"a stake bought and sold",
         [](GameState& g, Recorder& s) {
             g.exchange[CompanyId::Sony].value = 1000000;
             deriveSharePrices(g, s);
             // At a value of 1000000 a 1% stake costs 2500 to buy and fetches 1000 on sale, the
             // same figures DerivedAmounts gives.
             buyShare(g, s, CompanyId::Sony);
             sellShare(g, s, CompanyId::Sony);
         },
         {"Куплен 1 % акций Sony за 2 500, у вас 1 %",
          "Продан 1 % акций Sony за 1 000, у вас 0 %"}},
        {"chips bought and a lohotron lost",
         [](GameState& g, Recorder& s) {
             Chips c;
             Reels reels{};
             ScriptedRandom rng({0.0f, 0.9f, 0.0f});
             buyChips(g, s, c, k5);
             // The scripted draws make this spin a loss of all five chips.
             playLohotron(s, rng, c, reels);
         },
         {"Куплено фишек: 5 за 20000$, всего фишек: 5",
          "Лохотрон: проигрыш, 5 фишек потеряно, осталось фишек: 0"}},
        // A refusal is a message of its own; nothing is told of an act that was not done.
        {"a bar without workers",
         [](GameState& g, Recorder& s) {
             // With no workers the bar is refused, and the told list stays empty.
             g.workers.count = 0;
             buyAsset(g, s, asset(AssetId::Bar));
         },
         {}},
        {"a credit beyond the limit",
         [](GameState& g, Recorder& s) { bankOperation(g, s, BankOp::TakeCredit, 10000000); },
         {}},
    };
    for (const Act& a : acts) {
        SCOPED_TRACE(a.what);
        GameState g;
        Recorder screen;
        // Every act starts from the same state: 1000000 cash, a credit limit of 50000, five
        // workers at 1500, every asset priced 10309 and every service 20000.
        g.money.cash = 1000000;
        g.bank.creditLimit = 50000;
        g.workers.count = 5;
        g.workers.price = 1500;
        for (AssetId id : allIds<AssetId>()) g.holdings[id].price = 10309;
        for (ServiceId id : allIds<ServiceId>()) g.staff[id].price = 20000;
        a.act(g, screen);
        // Compares the whole list, so an extra or missing line fails as well as a wrong one.
        EXPECT_EQ(screen.told, a.told);
    }
}
