#pragma once

#include "games/common/CharacterItem.h"

namespace platform {
class Particles;
} // namespace platform

namespace casino {

/// One of the character's dresses: it shows the pick's credits, the character's jackpot icon or the tray card.
class Bride01Dress : public CharacterItem {
public:
    static void describe(Description<Bride01Dress>& type);

    static constexpr const char* PICKME_ANIM_NAME = "bride01_curtainPickme";
    static constexpr float SPARKLE_DELAY_TIME = 1.016f;
    static constexpr float REVEAL_ANIMATION_LENGTH = 1.333f;
    static constexpr float PICK_ME_ANIM_LENGTH = 0.5f;

    void setSparklesVisible(bool isVisible) override;
    Routine playPickMe();
    /// Run on the game's own routines. `starNumber` carries the character, whose jackpot icon shows.
    Routine reveal(std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle,
        bool isPlayingIconReveal, std::string outcomeType, int starNumber);

    Ref<Particles> sparkles;
    List<Ref<SceneObject>> jackpotIcons;
    bool useAnimations = false;
    std::string pickmeAnimation;
    std::string revealJackpotAnimation;
    std::string grayRevealJackpotAnimation;
    std::string revealSaveAnimation;
    std::string grayRevealSaveAnimation;
    std::string revealCreditAnimation;
    std::string grayRevealCreditAnimation;
};

} // namespace casino
