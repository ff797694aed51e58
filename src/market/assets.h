// The things the market sells: businesses, personal property, services and workers.
#pragma once

#include <cstdint>
#include <span>

#include "core/gamestate.h"
#include "ui/screen.h"

namespace torvel {

// A business or an item of personal property: bought at the season's price, upkeep and
// income fixed at purchase, half the price back on sale.
struct Asset {
    const char* key;      // control names: cmd<key> buys, cmds<key> sells
    const char* caption;  // caption of the buy button
    const char* help;     // help line of the buy button
    const char* priceBox;
    bool GameState::*owned;
    int16_t GameState::*count;
    int32_t GameState::*price;
    int32_t GameState::*paid;
    int32_t GameState::*upkeep;
    int32_t GameState::*income;  // businesses only
    int upkeepPercent;
    int incomePercent;
    int16_t workersNeeded;
    int32_t creditStep;
    const char* ownedTitle;
    const char* ownedText;
    const char* cashTitle;
    const char* cashText;
    const char* workersText;
};

// A personal service, hired once at a time.
struct Service {
    const char* key;  // control names: cmd<key> hires, cmds<key> dismisses
    const char* caption;
    const char* help;
    const char* priceBox;
    bool GameState::*hired;
    int16_t GameState::*count;
    int32_t GameState::*price;
    int32_t GameState::*upkeep;
    const char* ownedText;
    const char* cashText;
};

std::span<const Asset> businesses();
std::span<const Asset> property();
std::span<const Asset> allAssets();   // businesses, then property
std::span<const Service> services();  // doctor, lawyer, guards

void buyAsset(GameState& g, Screen& screen, const Asset& a);
// False when nothing was sold: not owned, or the cash could not take the money whole.
bool sellAsset(GameState& g, Screen& screen, const Asset& a);
void hireService(GameState& g, Screen& screen, const Service& s);
void dismissService(GameState& g, Screen& screen, const Service& s);
void hireWorker(GameState& g, Screen& screen);
void dismissWorker(GameState& g, Screen& screen);

const Asset& business(const char* key);
const Asset& item(const char* key);
const Service& service(const char* key);

}  // namespace torvel
