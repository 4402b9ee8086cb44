/*
 * Holds the rules of the mega wheel without its show: it sorts picks into kinds, builds the
 * slices, applies boosts and pointer raises, and sums the payout. The state lives in the slice
 * controller and the pointers that callers pass in. Slices are built first, picks then change
 * credits and multipliers, and `payout` reads both at the stop.
 */
#include "bonus/wheel/MegaWheelBoard.h"

#include "app/GameState.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/MegaWheelPick.h"
#include "bonus/wheel/WheelPointer.h"
#include "bonus/wheel/WheelSlice.h"
#include "platform/widgets/Label.h"
#include "store/CreditsEconomy.h"

#include <algorithm>

namespace casino {

// The order of the tests decides: a group wins over a pointer mask, and a mask over the spin-now
// flag. A pick with none of them is a boost of all slices.
MegaWheelBoard::PickKind MegaWheelBoard::kindOf(const MegaWheelPick& pick)
{
    if (!pick.group.empty())
        return PickKind::GroupBoost;
    if (pick.pointerMask > 0)
        return PickKind::Pointer;
    if (pick.isSpinNow)
        return PickKind::SpinNow;
    return PickKind::AllBoost;
}

int MegaWheelBoard::groupIndexOf(const std::string& group)
{
    const auto found = std::ranges::find(GROUPS, group);
    return found == GROUPS.end() ? -1 : static_cast<int>(found - GROUPS.begin());
}

int MegaWheelBoard::pointerIndexOf(int mask)
{
    const auto found = std::ranges::find(POINTER_MASKS, mask);
    return found == POINTER_MASKS.end() ? -1 : static_cast<int>(found - POINTER_MASKS.begin());
}

int MegaWheelBoard::sliceOffsetOf(int mask)
{
    return mask == 1 ? 0 : mask == MIDDLE_POINTER ? 1 : 2;
}

void MegaWheelBoard::buildSlices(
    WheelSliceController& controller, const List<int>& creditValues, const List<Ref<Label>>& labels)
{
    controller.allSlices.clear();
    controller.wheelSliceGroups.clear();
    // Every colour gets its list up front, so a lookup finds one even when there are too few
    // labels to fill it.
    for (const char* group : GROUPS)
        controller.wheelSliceGroups[group] = {};
    const int64_t multiplier = GameState::baseWagerMultiplier() * GameState::bonusGameMultiplierForLockedWagers();
    for (int i = 0; i < labels.count(); ++i) {
        // A label beyond the outcome's values still gets a slice, worth 0, which keeps slice
        // indices equal to label indices.
        const int64_t base = creditValues.hasIndex(i) ? static_cast<int64_t>(creditValues[i]) * multiplier : 0;
        controller.addWheelSlice(labels[i], 0, groupOf(i), "");
        const Shared<WheelSlice>& slice = controller.allSlices.back();
        slice->setCreditBaseValue(base);
        controller.wheelSliceGroups[groupOf(i)].push_back(slice);
        writeSlice(controller, slice);
    }
}

void MegaWheelBoard::writeSlice(WheelSliceController& controller, const Shared<WheelSlice>& slice)
{
    if (slice->slice)
        controller.setWheelTextField(
            slice, CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(slice->credits), false), false);
}

// Growth is by addition, not doubling: with a base of 100, credits of 300 become 400. The base
// value itself stays unchanged for the next boost.
void MegaWheelBoard::boost(WheelSliceController& controller, const Shared<WheelSlice>& slice)
{
    slice->credits += slice->creditBaseValue();
    writeSlice(controller, slice);
}

// The side pointers start at 0, so their first pick makes them 1x, while the middle one goes from
// 1x to 2x.
void MegaWheelBoard::raisePointer(WheelPointer& pointer)
{
    pointer.active = true;
    ++pointer.multiplier;
    if (pointer.multiplierTextField)
        pointer.multiplierTextField->setText(std::to_string(pointer.multiplier) + "x");
}

int MegaWheelBoard::sliceUnder(const WheelPointer& pointer, int stop)
{
    int slice = stop + pointer.sliceOffset;
    // One subtraction is enough, as a stop is below 12 and an offset at most 2: stop 11 with
    // offset 2 gives 13, which is slice 1.
    if (slice >= SLICE_COUNT)
        slice -= SLICE_COUNT;
    return slice;
}

// Lit pointers over slices of 100 at 1x and 300 at 2x give 700. The list must hold no null
// pointers. The sum is still without the player's bet, which the presenter applies.
int64_t MegaWheelBoard::payout(
    const WheelSliceController& controller, const List<Shared<WheelPointer>>& pointers, int stop)
{
    int64_t total = 0;
    for (const Shared<WheelPointer>& pointer : pointers) {
        const int slice = sliceUnder(*pointer, stop);
        if (pointer->active && controller.allSlices.hasIndex(slice))
            total += controller.allSlices[slice]->credits * pointer->multiplier;
    }
    return total;
}

} // namespace casino
