// Buying and selling one percent of a company.
#pragma once

#include "core/gamestate.h"
#include "core/ids.h"
#include "screen/screen.h"

namespace torvel {

void buyShare(GameState& g, Screen& screen, CompanyId c);
void sellShare(GameState& g, Screen& screen, CompanyId c);

}  // namespace torvel
