#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Label;
class Particles;
class Sprite;
} // namespace platform

namespace casino {

class UILabelStyle;

/// One of the character's dresses: it shows the pick's credits, the character's jackpot icon or the tray card.
class Bride01Dress : public Component {
public:
    static void describe(Description<Bride01Dress>& type);

    static constexpr const char* PICKME_ANIM_NAME = "bride01_curtainPickme";
    static constexpr float SPARKLE_DELAY_TIME = 1.016f;
    static constexpr float REVEAL_ANIMATION_LENGTH = 1.333f;
    static constexpr float PICK_ME_ANIM_LENGTH = 0.5f;

    bool isRevealed() const { return _isRevealed; }
    void grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle);
    void setCreditText(int64_t credits);
    void setSparklesVisible(bool isVisible);
    Routine playPickMe();
    /// Run on the game's own routines. `starNumber` carries the character, whose jackpot icon shows.
    Routine reveal(std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle,
        bool isPlayingIconReveal, std::string outcomeType, int starNumber);

    List<Ref<Sprite>> revealSprites;
    Ref<Label> creditText;
    Ref<Particles> sparkles;
    Ref<Animator> revealAnim;
    Ref<SceneObject> iconSparkleObj;
    List<Ref<SceneObject>> jackpotIcons;
    bool useAnimations = false;
    std::string pickmeAnimation;
    std::string revealJackpotAnimation;
    std::string grayRevealJackpotAnimation;
    std::string revealSaveAnimation;
    std::string grayRevealSaveAnimation;
    std::string revealCreditAnimation;
    std::string grayRevealCreditAnimation;

private:
    bool _isRevealed = false;
};

} // namespace casino
