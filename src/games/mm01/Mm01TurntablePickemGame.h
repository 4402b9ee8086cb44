#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/configurable/GenericPickemGame.h"

namespace casino {

class Mm01StuffPickemGame;

/// The turntable that a save opens: one pick, an encore back to the stuff or the end of the bonus, as the save says.
class Mm01TurntablePickemGame : public GenericPickemOutcomePickemGame {
public:
    static void describe(Description<Mm01TurntablePickemGame>& type);

    static constexpr const char* TRANSITION_SOUND = "ConventionRevealEncore";
    static constexpr const char* RETREAT_VO_SOUND = "PickReturnToP2VOEL03";
    static constexpr const char* REVEAL_OTHERS_SOUND = "pickem_pickme7";
    static constexpr float VO_DELAY = 0.6f;

    using GenericPickemOutcomePickemGame::init;
    void init() override;
    bool hasMorePicksThisGame() const override { return !hasGameEnded; }

    /// By dancer, from `Mike`.
    List<std::string> GAME_OVER_VO_SOUNDS{"MMGodsWay2ndChanceMyrtle", "KNImStillPretty", "RCNoActualSexForFiveMonths",
        "TZSomebodyHookedUpTrustFndBby", "TTHealthyMobileBlockParty"};
    Ref<Mm01StuffPickemGame> stuffPickemGame;

protected:
    Routine retreatOrEndButtonPressedCoroutine(Ref<SceneObject> pickButton) override;
    /// The stuff round stays the bonus's screen until this round starts.
    void onCreate() override {}
};

} // namespace casino
