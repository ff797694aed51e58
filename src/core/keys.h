// The game's keys: one table makes every shortcut of the windows and the help's keys page.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>

namespace torvel {

enum class KeyAction : uint8_t {
    Help,
    EndSeason,
    NewGame,
    Save,
    Load,
    History,
    Quit,
    PreviousRow,
    NextRow,
    Buy,
    Sell,
    Bet,
};

// Where a key works.
enum class KeyWindow : uint8_t { Every, Main, Market, Exchange, Casino };

struct KeyBinding {
    const char* keys;  // as Qt writes a key sequence: "Ctrl+S", "Ins", "Up", "+"
    KeyAction action;
    KeyWindow window;
    const char* description;  // what the key does, as the keys page says it
    int16_t number = 0;       // the casino's number a key bets on
};

// Every key of the game, window by window.
std::span<const KeyBinding> keyBindings();
// A binding's keys as the player reads them: "Ctrl+S", "Insert", "стрелка вверх".
std::string keyName(const KeyBinding& b);
// Where the keys work, as the keys page heads them.
std::string keyWindowName(KeyWindow w);
// What the keys of these actions do in `window` (for a bet, the bet on `number`), as a control
// tells it: "Insert или + — купить…; стрелка вверх — …". Empty when none has a key.
std::string keysSaid(std::initializer_list<KeyAction> actions, KeyWindow window,
                     int16_t number = 0);

}  // namespace torvel
