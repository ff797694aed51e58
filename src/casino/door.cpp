// The casino door.
#include "casino/door.h"

#include "casino/chips.h"
#include "core/display.h"
#include "core/ledger.h"

namespace torvel {

// The guards way costs nothing but needs hired guards, and without them the player stays
// AtTheDoor. The paying way sends anyone holding less than kEntranceFee Outside.
DoorOutcome payAtDoor(GameState& g, Screen& screen, DoorWay way) {
    const CashFlow counted(g, Flow::Casino);
    if (way == DoorWay::Guards) {
        if (!g.staff[ServiceId::Guards].hired) {
            screen.message("Нет", "У вас нет охраны");
            return DoorOutcome::AtTheDoor;
        }
        return DoorOutcome::Inside;
    }
    if (g.money.cash < kEntranceFee) {
        screen.message("Нет", "У вас нет " + dollars(kEntranceFee));
        return DoorOutcome::Outside;
    }
    // The fee comes off before the refresh, so the window shows the cash after it.
    g.money.cash -= kEntranceFee;
    refreshDisplay(g, screen);
    return DoorOutcome::Inside;
}

}  // namespace torvel
