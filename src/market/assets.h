// The things the market sells: businesses, personal property, services and workers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "core/gamestate.h"
#include "core/ids.h"
#include "screen/screen.h"

namespace torvel {

// The season-end mishap that forces a business's sale: the roll that strikes it and the line it
// leaves for the season results.
struct AssetLoss {
    int16_t draw;
    const char* text;
};

// A business or an item of personal property: bought at the season's price, upkeep and
// income fixed at purchase, half the price back on sale. The fields that only businesses have
// (income, workers, the mishap) stay empty for property.
struct Asset {
    AssetId id;
    int upkeepPercent;
    int incomePercent = 0;
    int16_t workersNeeded = 0;
    int32_t creditStep;
    const char* ownedTitle;
    const char* ownedText;
    const char* cashText;  // under the title kNoMoneyTitle
    const char* workersText = "";
    std::optional<AssetLoss> loss{};
};

// A worker's wage per season, in percent of the price the worker was hired at.
inline constexpr int kWagePercent = 10;

// A personal service, hired once at a time.
struct Service {
    ServiceId id;
    int upkeepPercent;
    const char* ownedText;  // under the title "Нельзя"
    const char* cashText;   // under the title kNoMoneyTitle
};

std::span<const Asset> businesses();
std::span<const Asset> property();
std::span<const Asset> allAssets();   // businesses, then property
std::span<const Service> services();  // doctor, lawyer, guards

const Asset& asset(AssetId id);
const Service& service(ServiceId id);

void buyAsset(GameState& g, Screen& screen, const Asset& a);
// False when nothing was sold: not owned, or the cash could not take the money whole.
bool sellAsset(GameState& g, Screen& screen, const Asset& a);
void hireService(GameState& g, Screen& screen, const Service& s);
void dismissService(GameState& g, Screen& screen, const Service& s);
void hireWorker(GameState& g, Screen& screen);
void dismissWorker(GameState& g, Screen& screen);

}  // namespace torvel
