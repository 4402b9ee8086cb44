#pragma once

#include "games/common/CharacterStall.h"

namespace casino {

/// One of the five bells: rung, it shows the bonus's character with the character's stars; the others show the other
/// characters in grey.
class Downton01Bell : public CharacterStall {
public:
    static void describe(Description<Downton01Bell>& type);

    static constexpr const char* PICKME_ANIM_NAME = "downton01_bellPick_pickme";
    static constexpr float SPARKLE_DELAY_TIME = 0.666f;
    static constexpr float REVEAL_ANIMATION_LENGTH = 1;
    static constexpr float PICK_ME_ANIM_LENGTH = 0.5f;

    void grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle) override;
    Routine playPickMe();
    /// The credits are the character's jackpot, which the bell's own label shows from the scene.
    Routine reveal(std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle,
        int starNumber);

    Ref<Label> jackpotLabelShadow;

private:
    /// An unpicked bell shows its character's stars in grey too.
    void grayOutStars(int starNumber);
};

} // namespace casino
