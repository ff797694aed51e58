// The casino door.
#include "casino/door.h"

#include "core/display.h"
#include "core/ledger.h"

namespace torvel {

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
        screen.message("Нет", "У вас нет 500$");
        return DoorOutcome::Outside;
    }
    g.money.cash -= kEntranceFee;
    refreshDisplay(g, screen);
    return DoorOutcome::Inside;
}

}  // namespace torvel
