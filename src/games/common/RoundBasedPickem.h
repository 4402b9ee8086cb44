#pragma once

#include "bonus/outcomes/NewBaseBonusGameOutcome.h"
#include "bonus/picking/PickingGame.h"

#include <map>

namespace platform {
class Label;
} // namespace platform

namespace casino {

class BasePick;
class RoundPicks;

/// A picking bonus over the rounds of a round-based outcome, one stage of its template each. The machines' classes
/// say what a pick shows; here are the steps they share: a pick's credits added and rolled up, the whole win
/// multiplied, and the objects left in a round revealed one by one when it ends.
class RoundBasedPickem : public PickingGame<NewBaseBonusGameOutcome> {
public:
    static void describe(Description<RoundBasedPickem>& type);

    /// The pauses of a round's end: before the first reveal, after each, and after them all when at least one or
    /// none was shown. A reveal wait that was skipped in an earlier round stays skipped unless it is reset.
    struct RoundEndWaits {
        float before = 0.5f;
        float between = 0.2f;
        float afterShown = 2;
        float afterNone = 1;
        bool resetsSkip = true;
    };

    /// How a machine shows a game-over pick: the sound and voice played with it, its object's state, and the pause
    /// before the credits that it still carries are rolled up.
    struct GameOverLook {
        std::string sound;
        std::string voice;
        std::string state;
        float preRollupWait = 0.5f;
    };

protected:
    /// The round of a stage; an outcome that lacks it gives an empty one, so that the stage can still end.
    Shared<RoundPicks> roundOf(int stage) const;
    /// The three rows of multipliers that the outcome's pay table pool of that name holds, each from the lowest.
    std::map<int, List<int>> multiplierPoolRows(const std::string& poolName) const;

    /// What lies behind a picked object: its data and the round's next entry; false when either is missing.
    struct RoundPick {
        Shared<PickGameButtonData> pick;
        Shared<BasePick> entry;

        explicit operator bool() const { return pick && entry; }
    };

    /// Takes the picked object off the selectable lists and the round's next entry for it. When either is missing it
    /// logs `missing`, and the caller ends the round with what was won.
    RoundPick takeRoundPick(
        const Ref<SceneObject>& button, const Shared<RoundPicks>& round, const std::string& missing);
    /// Takes a pick as above and settles the picks that end the bonus at once: one with nothing behind it, and a game
    /// over, whose credits are still added and, when there are any, shown on its face. Any other entry is the machine's
    /// to show, in `revealRoundEntry`.
    Routine settleRoundPick(Ref<SceneObject> button, Shared<RoundPicks> round, GameOverLook gameOver);
    /// Shows a pick's entry that neither ends the bonus at once nor lacks an object.
    virtual Routine revealRoundEntry(Shared<PickGameButtonData> pick, Shared<BasePick> entry) { return {}; }
    /// Ends the current round; with `endGame`, the bonus too.
    virtual Routine endStage(bool endGame);

    /// Shows each of the round's reveals on the next object that is left, waiting between them as the player allows.
    Routine revealRoundEnd(Shared<RoundPicks> round, RoundEndWaits waits);
    /// Reveals the round's end as above, then with `endGame` ends the bonus.
    Routine endRound(Shared<RoundPicks> round, RoundEndWaits waits, bool endGame);
    /// Shows one reveal of the round that has just ended.
    virtual void revealIcon(const Shared<BasePick>& revealPick) {}
    /// The next object left to show a reveal on, taken off the selectable list, with the reveal's sound unless the
    /// player is tapping through them; none when every object is taken.
    Shared<PickGameButtonData> nextObjectToReveal(const std::string& sound);

    /// Adds the credits to the payout at once, then rolls the win label up from the old payout to the new.
    Routine addPickCredits(int64_t credits);
    /// Rolls the win label up to the whole win times the multiplier, then makes that the payout.
    Routine multiplyWholeWin(int multiplier);

    /// One invitation on a random object that can still be picked: `anim` and `sound`, then after `hold` seconds
    /// `still` if the object can still be picked, then `after` seconds more. With no object left it waits
    /// `noneWait` seconds.
    Routine pickMeStep(std::string anim, std::string still, std::string sound, float hold, float after, float noneWait);

    /// Sets the sparkle trail off from `from`, where it is shown, on a tween of a second to `to`, `depthOffset` nearer
    /// the camera. Hiding it again is the caller's, when its own wait is over.
    void launchSparkleTrail(const Ref<SceneObject>& from, const Ref<SceneObject>& to, float depthOffset = 0);
    /// The bonus's payout, at the bet, joins what the machine's games have won in their bonuses.
    static void addPayoutToMultiBonusGames();

    /// Shows the wings of a stage: 1 for the first challenge wings up to 4 for the fourth.
    static void showChallengeWings(int which);
    /// Credits that the rounds count, written as what they pay.
    static std::string creditText(int64_t credits);
    static std::string multiplierText(int multiplier);
    static void setText(const Ref<Label>& label, const std::string& text);
};

} // namespace casino
