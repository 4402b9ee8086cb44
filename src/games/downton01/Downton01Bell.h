#pragma once

#include "core/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Animator;
class Label;
class Particles;
class Sprite;
} // namespace platform

namespace casino {

class UILabelStyle;

/// One of the five bells: rung, it shows the bonus's character with the character's stars; the others show the other
/// characters in grey.
class Downton01Bell : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Downton01Bell>& type);

    static constexpr const char* PICKME_ANIM_NAME = "downton01_bellPick_pickme";
    static constexpr float SPARKLE_DELAY_TIME = 0.666f;
    static constexpr float REVEAL_ANIMATION_LENGTH = 1;
    static constexpr float PICK_ME_ANIM_LENGTH = 0.5f;

    bool isRevealed() const { return _isRevealed; }
    void grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle);
    void setSparklesVisible(bool isVisible);
    Routine playPickMe();
    /// The credits are the character's jackpot, which the bell's own label shows from the scene.
    Routine reveal(std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle,
        int starNumber);

    List<Ref<Sprite>> characterSprites;
    Ref<Particles> sparkles;
    Ref<Animator> revealAnim;
    /// Entry i shows i + 1 stars.
    List<Ref<SceneObject>> starSets;
    Ref<Label> jackpotLabel;
    Ref<Label> jackpotLabelShadow;

private:
    bool _isRevealed = false;
};

} // namespace casino
