#pragma once

#include "games/common/CharacterStall.h"

namespace casino {

/// One of the five curtained stalls: opened, it shows the bonus's character with the character's stars; the others
/// show the other characters in grey.
class Bride01Stall : public CharacterStall {
public:
    static void describe(Description<Bride01Stall>& type);

    static constexpr const char* PICKME_ANIM_NAME = "bride01_curtainPickme";
    static constexpr float SPARKLE_DELAY_TIME = 0.666f;
    static constexpr float REVEAL_ANIMATION_LENGTH = 1;
    static constexpr float PICK_ME_ANIM_LENGTH = 0.5f;

    Routine playPickMe();
    /// The credits are the character's jackpot, which the stall's own label shows from the scene.
    Routine reveal(std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle,
        int starNumber);

    /// The stall's own states, by star count from 1, in place of the tint and the star sets.
    bool useAnimations = false;
    std::string pickmeAnimation;
    List<std::string> revealAnimations;
    List<std::string> grayRevealAnimations;
};

} // namespace casino
