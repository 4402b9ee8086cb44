#pragma once

#include "bonus/picking/configurable/PickingRound.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

class CorePickData;
class GenericPickemGameGO;
class PickGameButtonData;

/// One round of a configurable pick'em game, as a component beside it. Stage types that the game does not play
/// itself are played by a subclass.
class PickingRoundGO : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PickingRoundGO>& type);

    /// At the end of the round's set-up.
    virtual void initRound() {}
    virtual Routine pickemButtonPressedCoroutine(Ref<SceneObject> pickButton);
    virtual void revealRemainingPick(const Shared<PickGameButtonData>& pick) {}

    PickingRound pickingRound;
    /// Set by the game as it reads its rounds.
    Ref<GenericPickemGameGO> genericPickemGame;

protected:
    struct TakenPick {
        Shared<PickGameButtonData> item;
        Shared<CorePickData> entry;
    };
    /// The first steps of a pick: the game's input off, the item out of play, its glows off when asked, and the next
    /// entry. When either is missing the input is on again, for there is nothing to show.
    TakenPick takePick(const Ref<SceneObject>& pickButton, bool hidesGlows);
};

} // namespace casino
