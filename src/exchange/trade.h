// Buying and selling one percent of a company.
#pragma once

#include "core/gamestate.h"
#include "ui/screen.h"

namespace torvel {

// `i` is the company's index in exchange order, 0 for company 1.
void buyShare(GameState& g, Screen& screen, int i);
void sellShare(GameState& g, Screen& screen, int i);

}  // namespace torvel
