#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Animator;
class Label;
class Sprite;
} // namespace platform

namespace casino {

class UILabelStyle;

/// One of the character's items: it shows the pick's credits, the character who pays the jackpot, or the tray card.
class Downton01PickItem : public Component {
public:
    static void describe(Description<Downton01PickItem>& type);

    static constexpr float SPARKLE_DELAY_TIME = 0.25f;
    static constexpr float REVEAL_ANIMATION_LENGTH = 1.333f;
    static constexpr float PICK_ME_ANIM_LENGTH = 0.5f;

    bool isRevealed() const { return _isRevealed; }
    void grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle);
    void setCreditText(int64_t credits);
    void setSparklesVisible(bool isVisible);
    /// Run on the game's own routines, since the item has none.
    Routine reveal(std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle,
        bool isPlayingIconReveal);

    List<Ref<Sprite>> revealSprites;
    Ref<Label> creditText;
    Ref<Label> creditShadow;
    Ref<SceneObject> sparkles;
    Ref<Animator> revealAnim;
    Ref<SceneObject> iconSparkleObj;

private:
    bool _isRevealed = false;
};

} // namespace casino
