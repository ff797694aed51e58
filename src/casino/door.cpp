// The casino door.
#include "casino/door.h"

#include "core/display.h"

namespace torvel {

DoorOutcome payvhod(GameState& g, Screen& screen, DoorWay way) {
    if (way == DoorWay::Guards) {
        if (!g.ohrana) {
            screen.message("Нет", "У вас нет охраны");
            return DoorOutcome::AtTheDoor;
        }
        return DoorOutcome::Inside;
    }
    if (g.nalichnie < kEntranceFee) {
        screen.message("Нет", "У вас нет 500$");
        return DoorOutcome::Outside;
    }
    g.nalichnie -= kEntranceFee;
    proverka(g, screen);
    return DoorOutcome::Inside;
}

}  // namespace torvel
