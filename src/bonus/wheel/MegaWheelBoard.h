#pragma once

#include "bonus/wheel/WheelSliceController.h"
#include "core/Prelude.h"

#include <array>

namespace platform {
class Label;
} // namespace platform

namespace casino {

class MegaWheelPick;
class WheelPointer;
class WheelSlice;

/// What the mega wheels of several machines share: twelve slices in four colours, raised by boosts of a colour or of
/// all of them, and three pointers, of which the middle one starts lit, whose slices pay at the spin's stop.
class MegaWheelBoard {
public:
    static constexpr int SLICE_COUNT = 12;
    static constexpr float DEGREES_PER_SLICE = 30;
    /// A slice's colour is its place modulo four.
    static constexpr std::array<const char*, 4> GROUPS{"WHITE", "GREEN", "ORANGE", "BLUE"};
    /// The pointers' masks, in the order that they pay.
    static constexpr std::array<int, 3> POINTER_MASKS{1, 2, 4};
    static constexpr int MIDDLE_POINTER = 2;

    enum class PickKind { GroupBoost, Pointer, SpinNow, AllBoost };
    static PickKind kindOf(const MegaWheelPick& pick);
    static const char* groupOf(int slice) { return GROUPS[slice % GROUPS.size()]; }
    /// The place of a colour among the groups, or -1 for another name.
    static int groupIndexOf(const std::string& group);
    /// The place of a mask among the pointers, or -1 for another.
    static int pointerIndexOf(int mask);
    /// How many slices after the stop the pointer of a mask reads, and what it starts at.
    static int sliceOffsetOf(int mask);
    static int startMultiplierOf(int mask) { return mask == MIDDLE_POINTER ? 1 : 0; }

    /// One slice for each label, worth the outcome's value times both wager multipliers, each in its colour's list.
    static void buildSlices(
        WheelSliceController& controller, const List<int>& creditValues, const List<Ref<Label>>& labels);
    /// The slice's credits as a landing on it pays them at the player's bet, converted and written down its label.
    static void writeSlice(WheelSliceController& controller, const Shared<WheelSlice>& slice);
    /// A boost adds the slice's base value once more.
    static void boost(WheelSliceController& controller, const Shared<WheelSlice>& slice);
    /// A pointer pick lights the pointer and raises its multiplier by one; its label, if it has one, says so.
    static void raisePointer(WheelPointer& pointer);

    /// The slice that a pointer reads at a stop, counting on past the last slice to the first.
    static int sliceUnder(const WheelPointer& pointer, int stop);
    /// The sum over the lit pointers, in mask order, of the credits of each one's slice times its multiplier.
    static int64_t payout(const WheelSliceController& controller, const List<Shared<WheelPointer>>& pointers, int stop);
};

} // namespace casino
