#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/configurable/GenericPickemGame.h"

namespace casino {

class Mm01StuffPickemGame;

/// The revue's first round: whichever dancer the player picks shows the one that the server chose, whose round of
/// stuff follows; the other dancers show the other four.
class Mm01DancerPickemGame : public GenericWheelOutcomePickemGame {
public:
    static void describe(Description<Mm01DancerPickemGame>& type);

    /// By dancer, from `Mike` at 1.
    static const List<std::string> DANCER_ANIM_NAMES;
    static const List<std::string> REVEAL_ANIM_NAMES;
    static const List<std::string> REVEAL_CHARACTER_VO_SOUND_LIST;

    /// The dancer round never ends the bonus: the stuff round takes over.
    bool hasMorePicksThisGame() const override { return true; }

    Ref<Mm01StuffPickemGame> stuffPickemGame;
    /// The reveal states still to give to the dancers not picked.
    List<std::string> revealAnimNames;

protected:
    Routine singlePickAdvanceButtonPressedCoroutine(Ref<SceneObject> pickButton) override;
    void singlePickAdvanceRevealRemainingPick(const Shared<PickGameButtonData>& pick) override;
};

} // namespace casino
