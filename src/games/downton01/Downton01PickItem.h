#pragma once

#include "games/common/CharacterItem.h"

namespace casino {

/// One of the character's items: it shows the pick's credits, the character who pays the jackpot, or the tray card.
class Downton01PickItem : public CharacterItem {
public:
    static void describe(Description<Downton01PickItem>& type);

    static constexpr float SPARKLE_DELAY_TIME = 0.25f;
    static constexpr float REVEAL_ANIMATION_LENGTH = 1.333f;
    static constexpr float PICK_ME_ANIM_LENGTH = 0.5f;

    void grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle) override;
    void setCreditText(int64_t credits) override;
    void setSparklesVisible(bool isVisible) override;
    /// Run on the game's own routines, since the item has none.
    Routine reveal(std::string animName, bool isPick, int64_t creditAmount, Ref<UILabelStyle> grayedOutRevealStyle,
        bool isPlayingIconReveal);

    Ref<Label> creditShadow;
    Ref<SceneObject> sparkles;
};

} // namespace casino
