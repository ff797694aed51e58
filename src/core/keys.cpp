// The keys' table.
#include "core/keys.h"

#include <array>
#include <string_view>

namespace torvel {

namespace {

// Ins and +, like Del and - below, share one text, because keysSaid tells all the keys of an
// action under the text of the last one it finds.
constexpr const char* kBuyRow = "купить или нанять то, что в строке с фокусом";
constexpr const char* kSellRow = "продать или уволить то, что в строке с фокусом";
constexpr const char* kBuyShare = "купить 1 % акций компании в строке с фокусом";
constexpr const char* kSellShare = "продать 1 % акций компании в строке с фокусом";

// The casino's twelve numbers lie on the top row of the keyboard, as a game's quick keys do:
// 1 to 9, then 0, - and = for 10, 11 and 12.
constexpr std::array<KeyBinding, 31> kBindings = {{
    {"F1", KeyAction::Help, KeyWindow::Every, "помощь: страница об окне, в котором вы сейчас"},
    {"Ctrl+E", KeyAction::EndSeason, KeyWindow::Main, "конец сезона"},
    {"Ctrl+N", KeyAction::NewGame, KeyWindow::Main, "новая игра"},
    {"Ctrl+S", KeyAction::Save, KeyWindow::Main, "сохранить игру"},
    {"Ctrl+O", KeyAction::Load, KeyWindow::Main, "загрузить игру"},
    {"Ctrl+H", KeyAction::History, KeyWindow::Main, "история сезонов"},
    {"Ctrl+Q", KeyAction::Quit, KeyWindow::Main, "выход из игры"},
    {"Up", KeyAction::PreviousRow, KeyWindow::Market, "к строке выше"},
    {"Down", KeyAction::NextRow, KeyWindow::Market, "к строке ниже"},
    {"Ins", KeyAction::Buy, KeyWindow::Market, kBuyRow},
    {"+", KeyAction::Buy, KeyWindow::Market, kBuyRow},
    {"Del", KeyAction::Sell, KeyWindow::Market, kSellRow},
    {"-", KeyAction::Sell, KeyWindow::Market, kSellRow},
    {"Up", KeyAction::PreviousRow, KeyWindow::Exchange, "к компании выше"},
    {"Down", KeyAction::NextRow, KeyWindow::Exchange, "к компании ниже"},
    {"Ins", KeyAction::Buy, KeyWindow::Exchange, kBuyShare},
    {"+", KeyAction::Buy, KeyWindow::Exchange, kBuyShare},
    {"Del", KeyAction::Sell, KeyWindow::Exchange, kSellShare},
    {"-", KeyAction::Sell, KeyWindow::Exchange, kSellShare},
    {"1", KeyAction::Bet, KeyWindow::Casino, "ставка на 1", 1},
    {"2", KeyAction::Bet, KeyWindow::Casino, "ставка на 2", 2},
    {"3", KeyAction::Bet, KeyWindow::Casino, "ставка на 3", 3},
    {"4", KeyAction::Bet, KeyWindow::Casino, "ставка на 4", 4},
    {"5", KeyAction::Bet, KeyWindow::Casino, "ставка на 5", 5},
    {"6", KeyAction::Bet, KeyWindow::Casino, "ставка на 6", 6},
    {"7", KeyAction::Bet, KeyWindow::Casino, "ставка на 7", 7},
    {"8", KeyAction::Bet, KeyWindow::Casino, "ставка на 8", 8},
    {"9", KeyAction::Bet, KeyWindow::Casino, "ставка на 9", 9},
    {"0", KeyAction::Bet, KeyWindow::Casino, "ставка на 10", 10},
    {"-", KeyAction::Bet, KeyWindow::Casino, "ставка на 11", 11},
    {"=", KeyAction::Bet, KeyWindow::Casino, "ставка на 12", 12},
}};

}  // namespace

// A view over the constant table, in its order, which is the order the keys page and keysSaid
// walk.
std::span<const KeyBinding> keyBindings() { return kBindings; }

// Only these four Qt names are reworded; every other key, such as "Ctrl+S" or "=", is shown as the
// table writes it.
std::string keyName(const KeyBinding& b) {
    const std::string_view k = b.keys;
    if (k == "Up") return "стрелка вверх";
    if (k == "Down") return "стрелка вниз";
    if (k == "Ins") return "Insert";
    if (k == "Del") return "Delete";
    return b.keys;
}

std::string keyWindowName(KeyWindow w) {
    switch (w) {
        case KeyWindow::Every:
            return "В любом окне";
        case KeyWindow::Main:
            return "Главное окно";
        case KeyWindow::Market:
            return "Купля/Продажа";
        case KeyWindow::Exchange:
            return "Биржа";
        case KeyWindow::Casino:
            return "Казино";
    }
    // A value outside the five windows gets an empty name.
    return {};
}

// Window and number must match exactly: Help is bound to KeyWindow::Every, so asking for Main does
// not find it, and a bet is found only with its number, e.g. Bet in Casino with 10 gives "0 —
// ставка на 10".
std::string keysSaid(std::initializer_list<KeyAction> actions, KeyWindow window, int16_t number) {
    std::string said;
    for (KeyAction a : actions) {
        std::string keys;
        const char* what = nullptr;
        for (const KeyBinding& b : kBindings)
            if (b.action == a && b.window == window && b.number == number) {
                // The keys are joined in table order, so Buy in Market reads "Insert или +".
                keys += (keys.empty() ? "" : " или ") + keyName(b);
                what = b.description;
            }
        // An action with no key in this window adds nothing, so no stray "; " separator appears.
        if (what) said += (said.empty() ? "" : "; ") + keys + " — " + what;
    }
    return said;
}

}  // namespace torvel
