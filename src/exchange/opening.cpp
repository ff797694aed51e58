// The exchange window's opening.
#include "exchange/opening.h"

#include "core/display.h"
#include "exchange/shares.h"

namespace torvel {

void openExchange(GameState& g, Screen& screen) {
    poroverkabirza(g, screen);
    proverka(g, screen);
}

}  // namespace torvel
