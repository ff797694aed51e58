// The whole-or-nothing move.
#include "core/money.h"

#include <limits>

namespace torvel {

// Every change is checked in 64 bits before any is applied, so a refusal leaves every field
// unchanged: for example, 2 147 483 000 plus 1 000 is refused.
bool moveWhole(std::initializer_list<MoneyChange> changes) {
    for (const MoneyChange& c : changes) {
        const int64_t after = int64_t{c.field} + c.delta;
        if (after < std::numeric_limits<int32_t>::min() ||
            after > std::numeric_limits<int32_t>::max())
            return false;
    }
    for (const MoneyChange& c : changes) c.field = static_cast<int32_t>(int64_t{c.field} + c.delta);
    return true;
}

}  // namespace torvel
