#pragma once

#include "bonus/pools/BaseBonusPoolsComponent.h"

namespace platform {
class Animator;
} // namespace platform

namespace casino {

/// The bonus pool pick whose objects play named animator states for each thing that they reveal, with the game's
/// own mapped sounds: a machine sets the states and waits on its template.
class RomeBonusPoolsComponent : public BaseBonusPoolsComponent {
public:
    static void describe(Description<RomeBonusPoolsComponent>& type);

    static constexpr const char* INTRO_VOICEOVERS_AUDIO_KEY = "basegame_feature_vo";
    static constexpr const char* BACKGROUND_MUSIC_AUDIO_KEY = "basegame_feature_bg";
    static constexpr const char* INTRO_AUDIO_KEY = "basegame_feature_intro";
    static constexpr const char* PICKME_AUDIO_KEY = "basegame_feature_pickme";
    static constexpr const char* WILD_REVEAL_AUDIO_KEY = "basegame_feature_pick_reveal_wild";
    static constexpr const char* MULTIPLIER_REVEAL_AUDIO_KEY = "basegame_feature_pick_reveal_multiplier";
    static constexpr const char* REVEAL_OTHERS_AUDIO_KEY = "basegame_feature_reveal_others";
    static constexpr const char* REELSPIN_BASE = "reelspin_base";
    static constexpr float PICKME_MIN_RANGE = 3;
    static constexpr float PICKME_MAX_RANGE = 5;

    struct ButtonElement {
        static void describe(Description<ButtonElement>& type);

        Ref<Animator> pickAnimator;
        /// Each is shown when the wild's source symbol holds its name.
        List<Ref<SceneObject>> wildSymbols;
    };

    List<ButtonElement> buttons;
    std::string idleState = "idle";
    std::string basePickState = "pickme";
    std::string wildPickedState = "reveal_wild";
    std::string wildNotPickedState = "wild gray";
    std::string multiplier3XPickedState = "reveal_3X";
    std::string multiplier3XNotPickedState = "3X gray";
    std::string multiplier5XPickedState = "reveal_5X";
    std::string multiplier5XNotPickedState = "5X gray";
    float pickAnimWaitTime = 0;
    float postAnimWaitTime = 0;
    float preRevealWaitTime = 0;
    float postRevealWaitTime = 0;

protected:
    void derivedInit() override;
    void playBonusStartSounds() override;
    void doBeforeBonusIsOver() override;
    Routine revealButtonObject(int index, Shared<BonusPoolItem> poolItem, bool selected) override;
    Routine pickMeRun() override;
};

} // namespace casino
