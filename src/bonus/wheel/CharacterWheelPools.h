#pragma once

#include "core/Prelude.h"

#include <span>

namespace platform {
class Label;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class WheelOutcome;
class WheelPick;

/// What the character wheels share: each character slice opens a pick'em whose progressive pick pays that
/// character's pool, and whose credit picks pay at the bonus's multiplier, so that the presenter pays the sum as it is.
class CharacterWheelPools {
public:
    /// The player's pools at the base game's bet when the machine lists pools; else the base payout of each pick'em
    /// pay table's group "1", at the base game's bet and the base wager multiplier.
    static List<int64_t> amounts(const List<std::string>& basePayoutPaytables);
    /// A credit pick at the bonus's multiplier.
    static int64_t creditsOf(const PickemPick& pick);
    /// Called when the pick'em opens: its picks are paid as they add up.
    static void payPicksAsTheyAre();

    /// The round the wheel plays, read from the bonus's wheel outcome into `outcome`. Without one, or when the round
    /// names no slice it holds, `screen` logs why and the bonus ends: none is returned.
    static Shared<WheelPick> readRound(Shared<WheelOutcome>& outcome, const char* screen);
    /// The credit slices' amounts on the wheel's labels, in wheel order; slices of nothing take no label.
    static void writeSliceCredits(const WheelPick& round, const List<Ref<Label>>& wheelTexts);
    /// Works out each pool (see `amounts`) into `pools` and shows each on its label.
    static void showPools(
        std::span<int64_t> pools, std::span<const char* const> basePayoutPaytables, const List<Ref<Label>>& poolLabels);
    /// The chosen pool moves into the pick'em's header: its amount is copied there and its effects on the wheel go off.
    static void showChosenPool(const List<Ref<Label>>& poolLabels, int pool, const Ref<Label>& header);
    static void writePicksRemaining(const Ref<Label>& label, const Shared<PickemOutcome>& pickem);
    /// Shows `text` on a pick's reveal label, which also marks the pick as revealed.
    static void reveal(const Ref<Label>& label, const std::string& text);
    /// The first reveal label still hidden, or -1 when every pick shows what it held.
    static int firstHiddenReveal(const List<Ref<Label>>& reveals);
    /// Turns the touch area of an object on or off; an object without one, or none, is left alone.
    static void setCollider(const Ref<SceneObject>& object, bool enabled);
};

} // namespace casino
