// "Вход в казино": kEntranceFee at the door, or the guards set on the doorman.
#pragma once

#include "core/gamestate.h"
#include "screen/screen.h"

namespace torvel {

inline constexpr int32_t kEntranceFee = 500;

enum class DoorWay { Pay, Guards };
enum class DoorOutcome { Inside, Outside, AtTheDoor };

// What the door does with the player: in, sent away, or still standing at it.
DoorOutcome payAtDoor(GameState& g, Screen& screen, DoorWay way);

}  // namespace torvel
