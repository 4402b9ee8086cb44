/*
 * Controls one basket that can be picked once and reports its pick to the free spins game that
 * owns it. The owner assigns an id, switches the shine and the clicking on, and later hides, shows
 * or reveals the basket. The beenPicked flag ties these calls together: once set, it blocks
 * further clicks and shining, and showButton brings back just the label.
 */
#include "games/oz01/Oz01BasketButton.h"

#include "games/oz01/oz01FreeSpins.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/buttons/Button.h"
#include "platform/widgets/tweens/ColorTween.h"

namespace casino {

REGISTER_COMPONENT(Oz01BasketButton, RuxoCoroutineBehaviour);

namespace {

const Color revealedColor{0.5f, 0.5f, 0.5f, 1};

} // namespace

void Oz01BasketButton::describe(Description<Oz01BasketButton>& type)
{
    type.field("parent", &Oz01BasketButton::parent)
        .field("id", &Oz01BasketButton::id)
        .field("background", &Oz01BasketButton::background)
        .field("label", &Oz01BasketButton::label)
        .field("shine", &Oz01BasketButton::shine)
        .field("button", &Oz01BasketButton::button)
        .field("shineElementColor", &Oz01BasketButton::shineElementColor)
        .method("onClick", &Oz01BasketButton::onClick);
}

void Oz01BasketButton::onCreate()
{
    RuxoCoroutineBehaviour::onCreate();
    if (label)
        label->setText("");
    // A new basket starts dark and unclickable until its owner switches it on.
    doBasketShine(false);
    toggleButton(false);
}

void Oz01BasketButton::setParent(Ref<oz01FreeSpins> newParent, int newId)
{
    parent = newParent;
    id = newId;
}

void Oz01BasketButton::doBasketShine(bool isEnabled)
{
    // A picked basket ignores requests to turn the shine off as well as on; hideButton is what
    // switches its shine off.
    if (beenPicked)
        return;
    if (shine)
        shine->setEnabled(isEnabled);
    if (shineElementColor)
        shineElementColor->setEnabled(isEnabled);
}

void Oz01BasketButton::toggleButton(bool canClick)
{
    // The owner can switch all its baskets on without checking which were picked, as a picked one
    // stays unclickable here.
    if (button)
        button->setClickable(canClick && !beenPicked);
}

void Oz01BasketButton::onClick()
{
    if (beenPicked)
        return;
    // Set before the owner is told, so that a second click, or a toggleButton call made while the
    // owner handles this one, already sees the basket as picked. The parent has to be set by then.
    beenPicked = true;
    parent->basketPicked(id);
}

void Oz01BasketButton::showButton()
{
    // The label comes back even on a picked basket, so its revealed text shows again while the
    // background and shine stay hidden.
    if (label)
        label->setEnabled(true);
    if (beenPicked)
        return;
    if (background)
        ColorTween::begin(background->sceneObject(), FADE_TIME, Color::white());
    if (shine)
        shine->setEnabled(true);
}

void Oz01BasketButton::hideButton()
{
    if (background)
        ColorTween::begin(background->sceneObject(), FADE_TIME, Color{1, 1, 1, 0});
    if (shine)
        shine->setEnabled(false);
    if (label)
        label->setEnabled(false);
}

void Oz01BasketButton::reveal(const std::string& text)
{
    // Has to run first, because it also disables the label, which is then switched on again for
    // the text.
    hideButton();
    if (label) {
        label->setEnabled(true);
        label->setText(text);
        label->setColor(revealedColor);
    }
    Audio::play(REVEAL_SOUND);
}

} // namespace casino
