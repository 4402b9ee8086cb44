/*
 * Draws a charm as a tappable icon and passes taps to whoever set clickDelegate. A tap changes
 * nothing here: the owner decides whether to call setIsHighlighted, which switches the highlight
 * sprite at once and eases the scale over HIGHLIGHT_TIME.
 */
#include "store/charms/CharmGamePiece.h"

#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Sprite.h"
#include "store/charms/Charm.h"

namespace casino {

REGISTER_COMPONENT(CharmGamePiece, RuxoCoroutineBehaviour);

void CharmGamePiece::describe(Description<CharmGamePiece>& type)
{
    type.field("icon", &CharmGamePiece::icon)
        .field("highlight", &CharmGamePiece::highlight)
        .field("effectiveSize", &CharmGamePiece::effectiveSize)
        .method("onClick", &CharmGamePiece::onClick);
}

void CharmGamePiece::showIcon(const Ref<Sprite>& sprite, const Charm& charm)
{
    if (!sprite)
        return;
    sprite->setSpriteName(charm.keyName);
    sprite->makePixelPerfect();
}

void CharmGamePiece::onCreate()
{
    // Read before setIsHighlighted, whose tween would otherwise aim at the default scale of 1.
    unitScale = transform()->localScale();
    setIsHighlighted(false);
}

void CharmGamePiece::setCharm(Shared<Charm> charm)
{
    _charm = std::move(charm);
    if (_charm)
        showIcon(icon, *_charm);
}

void CharmGamePiece::setIsHighlighted(bool isHighlighted)
{
    // Without a highlight sprite the piece neither scales nor changes its flag.
    if (!highlight)
        return;
    _isHighlighted = isHighlighted;
    highlight->setAlpha(isHighlighted ? 1.0f : 0.0f);
    Tween::stop(sceneObject());
    // The target comes from unitScale, not from the current size, so repeated highlights don't add
    // up: a piece at 0.5 grows to 0.6 and returns to 0.5.
    const float scale = isHighlighted ? HIGHLIGHT_SCALE : 1.0f;
    Tween::scaleTo(sceneObject(), Axes(unitScale.x * scale, unitScale.y * scale, unitScale.z),
        {.time = HIGHLIGHT_TIME, .ease = Ease::OutBack, .local = true});
}

void CharmGamePiece::onClick()
{
    if (clickDelegate)
        clickDelegate(Ref<CharmGamePiece>(this));
}

} // namespace casino
