#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class PickemOutcome;
class PickemPick;
class WheelPick;

/// Two rounds: one count pick, whose wheel entry names the pick'em of the value round, then that round's picks of
/// credits or one of three specials, the third of which wins the jackpot of the specials' group. The machines' classes
/// give the presentation.
class PickCountJackpotPickem : public PickingGame<WheelOutcome> {
public:
    static void describe(Description<PickCountJackpotPickem>& type);

    /// The counts of picks that the count objects can show.
    static const List<int> POSSIBLE_PICK_COUNTS;

protected:
    /// The first stage's picks are counts, the later ones values; input stays off while a pick plays.
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;
    virtual Routine countButtonPressedCoroutine(Ref<SceneObject> button) { co_return; }
    virtual Routine valueButtonPressedCoroutine(Ref<SceneObject> button) { co_return; }
    virtual Routine countPickMeAnimCallback() { co_return; }
    virtual Routine valuesPickMeAnimCallback() { co_return; }
    /// Plays `state` on the animator of an object still to pick, with `sound`, and waits `seconds`.
    Routine pickMeOnRandom(std::string state, std::string sound, float seconds);

    /// The pick'em that the entry's bonus game names, and the jackpot of the group `code` at the bet that won the
    /// bonus, shown on `jackpotLabel`. A name that the outcome does not hold logs an error and leaves no value round.
    void readValueRound(const WheelPick& entry, const std::string& code, const Ref<Label>& jackpotLabel);
    /// 8, 9 and 10 shuffled: the counts that the count objects can show.
    static List<int> shuffledCounts();
    /// Takes out the first of the won count, if it is one of them.
    static void removeWonCount(List<int>& counts, int count);
    /// The next count that was not won, from the front or the back of the list; 0 once none is left.
    static int takeCountNotWon(List<int>& counts, bool fromBack);

    // For the games whose other count objects show the counts not won from the back of `pickCountList`, and whose
    // unpicked value objects are revealed one after another, each on a skippable wait of its own sequence.

    /// The count pick: reads the value round of the next entry, shows its count on the picked object, then the counts
    /// not won on the others, and goes on to the value stage with its music.
    Routine pickCountFromTheBack(
        Ref<SceneObject> button, std::string jackpotGroup, Ref<Label> jackpotLabel, Ref<Label> countLabel);
    /// A value pick, and after the last one the reveal of the objects left; the caller ends the game once no entry is
    /// left.
    Routine valuePickThenLeftovers(Ref<SceneObject> button, Ref<Label> countLabel);
    virtual Routine revealCountObject(Ref<SceneObject> button, int count, bool isPick) { co_return; }
    virtual Routine revealValueObject(Ref<SceneObject> button, Shared<PickemPick> pick, bool isPick) { co_return; }

    Shared<PickemOutcome> pickemOutcome;
    int64_t jackpotAmount = 0;
    List<int> pickCountList;
};

} // namespace casino
