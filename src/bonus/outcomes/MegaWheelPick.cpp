/*
 * Copies one pick's JSON into plain fields, where a number that is absent or sent as -1 becomes 0.
 */
#include "bonus/outcomes/MegaWheelPick.h"

#include "core/json/JSON.h"

namespace casino {

MegaWheelPick::MegaWheelPick(const Shared<JSON>& pick)
{
    const auto numberOrZero = [&](const char* key) {
        const int value = pick->getInt(key, -1);
        return value == -1 ? 0 : value;
    };
    id = numberOrZero("id");
    multiplier = numberOrZero("multiplier");
    pointerMask = numberOrZero("pointer_mask");
    group = pick->getString("group");
    isSpinNow = pick->getBool("is_spin_now");
}

} // namespace casino
