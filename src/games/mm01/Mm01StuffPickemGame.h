#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/configurable/GenericPickemGame.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The chosen dancer's round of stuff: credits, the jackpot that pays and ends the bonus, or a save that opens the
/// turntable, whose encore brings the player back with the jackpot raised.
class Mm01StuffPickemGame : public GenericPickemOutcomePickemGame {
public:
    static void describe(Description<Mm01StuffPickemGame>& type);

    /// Also the round that each dancer's stuff is played as.
    enum class DancerEnum { None = -1, Dancer = 0, Mike = 1, Ken = 2, Richie = 3, Tarzan = 4, Tito = 5, Turntable = 6 };

    static const List<std::string> DANCER_ANIM_NAMES;
    static const List<std::string> PICKED_JACKPOT_ANIM_NAMES;
    static const List<std::string> UNPICKED_JACKPOT_ANIM_NAMES;
    static constexpr const char* ADVANCE_JACKPOT_SOUND = "ConventionAdvanceJackpotSparklyXXL";
    static constexpr const char* JACKPOT_UPDATE_ANIMATION = "updateNumber";

    using GenericPickemOutcomePickemGame::init;
    void init(const Shared<PickemOutcome>& passedOutcome) override;
    bool hasMorePicksThisGame() const override { return !hasGameEnded; }
    /// Opens the turntable; the stuff round itself stays on its round.
    void continueToNextStage(bool keepShowingCurrentStage = false) override;

    /// Pays the save's credits and raises the jackpot, for the encore that comes back here.
    void updateJackpotValue(int64_t creditsToAdd);
    /// The stuff is the screen in play again once the turntable has gone.
    void onReturnFromTurntable();
    Shared<PickemOutcome> getPickemOutcome() const { return pickemOutcome; }

    Ref<Animator> characterAnimator;
    Ref<SceneObject> turntableAnchor;
    Ref<SceneObject> turntableTemplate;
    Ref<Animator> jackpotAnimator;
    Ref<SceneObject> turntableObject;
    DancerEnum dancerEnum = DancerEnum::None;
    int64_t currentJackpotAmount = 0;
    int64_t creditsFromJackpot = 0;

protected:
    Routine creditsOrAdvanceOrJackpotEndButtonPressedCoroutine(Ref<SceneObject> pickButton) override;
    /// The dancer round is the bonus's screen until this round starts.
    void onCreate() override {}
};

ENUM_NAMES(Mm01StuffPickemGame::DancerEnum, None, Dancer, Mike, Ken, Richie, Tarzan, Tito, Turntable);

} // namespace casino
