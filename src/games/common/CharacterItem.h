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

/// A pick object of a three-stage bonus's item stage: it shows the pick's credits, the character's jackpot or the tray
/// card, and greys when the player did not pick it. It runs on the bonus's routines, having none of its own; the
/// machines' classes give its sparkles and how it reveals.
class CharacterItem : public Component {
public:
    static void describe(Description<CharacterItem>& type);

    bool isRevealed() const { return _isRevealed; }
    virtual void grayOut(const Ref<UILabelStyle>& grayedOutRevealStyle);
    virtual void setCreditText(int64_t credits);
    virtual void setSparklesVisible(bool isVisible) {}

    List<Ref<Sprite>> revealSprites;
    Ref<Label> creditText;
    Ref<Animator> revealAnim;
    Ref<SceneObject> iconSparkleObj;

protected:
    /// Marks the item revealed and writes the credits that it shows.
    void startReveal(int64_t creditAmount);
    /// A jackpot's reveal ends with the icon's sparkle, where the template has one.
    void showIconSparkle(bool isPlayingIconReveal);

    bool _isRevealed = false;
};

} // namespace casino
