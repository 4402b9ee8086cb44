#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace platform {
class Label;
class RichText;
} // namespace platform

namespace casino {

class LabelWrapper;
class LabelWrapperComponent;
class PlayingAudio;

using RollupDelegate = Delegate<void(int64_t)>;

/// The credit rollup, and small helpers of the machines.
class SlotUtils {
public:
    /// Counts from start to end in a time that follows from the win's size in bets, unless one is given. A held
    /// touch speeds it up. The label and the callback are both optional.
    static Routine rollup(int64_t start, int64_t end, Shared<LabelWrapper> label, RollupDelegate callback,
        bool playSound = true, float specificRollupTime = 0, bool shouldSkipOnTouch = true, bool shouldBigWin = true,
        std::string rollupOverrideSound = {}, std::string rollupTermOverrideSound = {}, bool isCredit = true);

    // These count on the RoutineRunner, so they go on when their caller is disabled or destroyed.
    static Routine rollup(int64_t start, int64_t end, RollupDelegate callback, bool playSound = true,
        float specificRollupTime = 0, bool shouldSkipOnTouch = true, bool shouldBigWin = true,
        std::string rollupOverrideSound = {}, std::string rollupTermOverrideSound = {}, bool isCredit = true);
    static Routine rollup(int64_t start, int64_t end, Ref<Label> label, bool playSound = true,
        float specificRollupTime = 0, bool shouldSkipOnTouch = true, bool shouldBigWin = true,
        std::string rollupOverrideSound = {}, std::string rollupTermOverrideSound = {}, bool isCredit = true);
    static Routine rollup(int64_t start, int64_t end, Ref<RichText> label, bool playSound = true,
        float specificRollupTime = 0, bool shouldSkipOnTouch = true, bool shouldBigWin = true,
        std::string rollupOverrideSound = {}, std::string rollupTermOverrideSound = {}, bool isCredit = true);
    static Routine rollup(int64_t start, int64_t end, Ref<LabelWrapperComponent> label, bool playSound = true,
        float specificRollupTime = 0, bool shouldSkipOnTouch = true, bool shouldBigWin = true,
        std::string rollupOverrideSound = {}, std::string rollupTermOverrideSound = {}, bool isCredit = true);

    /// How long a count of `payout` that starts now with these arguments lasts, unless a touch hurries it: the time
    /// that `rollup` plans for it, chosen by the same rule as `handleRollupSound` with the loop that a play would
    /// draw now.
    static float rollupTime(int64_t payout, bool playSound = true, float specificRollupTime = 0,
        bool shouldBigWin = true, const std::string& rollupOverrideSound = {},
        const std::string& rollupTermOverrideSound = {});

    /// Starts the loop, if it is to play, and gives the length of the rollup, which ends on one of its beats.
    static float handleRollupSound(bool playSound, const std::string& soundKey, float specificRollupTime,
        float desiredRollupTime, Ref<PlayingAudio>& rollupSound);

    /// Without the size: "M1-2A" gives "M1".
    static std::string getBaseSymbolName(const std::string& symbolName);
};

} // namespace casino
