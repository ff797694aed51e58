// The exchange window's opening.
#include "exchange/opening.h"

#include "core/display.h"
#include "exchange/shares.h"

namespace torvel {

void openExchange(GameState& g, Screen& screen) {
    deriveSharePrices(g, screen);
    refreshDisplay(g, screen);
}

}  // namespace torvel
