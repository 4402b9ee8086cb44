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

/// One of the five curtained stalls: opened, it shows the bonus's character with the character's stars; the others
/// show the other characters in grey.
class Bride01Stall : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<Bride01Stall>& type);

    static constexpr const char* PICKME_ANIM_NAME = "bride01_curtainPickme";
    static constexpr float SPARKLE_DELAY_TIME = 0.666f;
    static constexpr float REVEAL_ANIMATION_LENGTH = 1;
    static constexpr float PICK_ME_ANIM_LENGTH = 0.5f;

    bool isRevealed() const { return _isRevealed; }
    void grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle);
    void setSparklesVisible(bool isVisible);
    Routine playPickMe();
    /// The credits are the character's jackpot, which the stall's own label shows from the scene.
    Routine reveal(std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle,
        int starNumber);

    List<Ref<Sprite>> characterSprites;
    Ref<Particles> sparkles;
    Ref<Animator> revealAnim;
    /// Entry i shows i + 1 stars.
    List<Ref<SceneObject>> starSets;
    Ref<Label> jackpotLabel;
    /// The stall's own states, by star count from 1, in place of the tint and the star sets.
    bool useAnimations = false;
    std::string pickmeAnimation;
    List<std::string> revealAnimations;
    List<std::string> grayRevealAnimations;

private:
    bool _isRevealed = false;
};

} // namespace casino
