#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace casino {

class WheelPick;

/// The lions that pop up for the scatters that landed: the one picked shows the coin that was won, and the others
/// what the rest of the round held.
class Wow06LionScatterBonus : public PickingGame<WheelOutcome> {
public:
    static void describe(Description<Wow06LionScatterBonus>& type);

    static constexpr const char* BG_SOUND = "ScatterLionBg";
    static constexpr const char* VO_SOUND = "ScatterLionVO";
    static constexpr const char* PICKME_SOUND = "LionPickMe";
    static constexpr const char* INTRO_POP_SOUND = "RevealSparkly";
    static constexpr const char* LION_COIN = "LionRevealCoin";
    static constexpr const char* SCATTER_WIN_VO = "ScatterWinVOChina";
    static constexpr const char* COINS_REVEAL_SOUND = "RevealOtherCoinsC";
    static constexpr const char* PICKME_ANIMATION = "Picking Object lion 01_PickMe";
    static constexpr const char* PICKME_STILL = "Picking Object lion 01_still";
    static constexpr const char* REVEAL_GOAT_ANIMATION = "Picking Object lion 01_reveal goat";
    static constexpr const char* REVEAL_PIG_ANIMATION = "Picking Object lion 01_reveal pig";
    static constexpr const char* REVEAL_RABBIT_ANIMATION = "Picking Object lion 01_reveal rabbit";
    static constexpr const char* REVEAL_GRAY_GOAT_ANIMATION = "Picking Object lion 01_not Selected goat";
    static constexpr const char* REVEAL_GRAY_PIG_ANIMATION = "Picking Object lion 01_not Selected pig";
    static constexpr const char* REVEAL_GRAY_RABBIT_ANIMATION = "Picking Object lion 01_not Selected rabbit";
    static constexpr float INTRO_POP_IN_WAIT_TIME = 0.5f;
    static constexpr float PICKME_WAIT = 0.75f;
    static constexpr float SHOW_RESULT_WAIT_TIME = 0.5f;
    static constexpr float TIME_BETWEEN_EACH_REVEAL = 0.5f;
    static constexpr float END_GAME_DELAY = 1.0f;
    static constexpr float INITIAL_REVEAL_DELAY = 0.5f;

    using PickingGame::init;
    void init() override;

    /// What the bonus pays: the won slice at the bet that won it.
    int64_t wonCreditsAtTheBet() const { return wonCredits; }

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;

private:
    Routine beginIntro();
    Routine showResults();
    int lionCount() const;

    Shared<WheelPick> wheelPick;
    int64_t wonCredits = 0;
};

} // namespace casino
