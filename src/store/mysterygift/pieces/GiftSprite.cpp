/*
 * Builds the name of a multiplier picture and puts a picture on a sprite; neither helper keeps
 * state.
 */
#include "store/mysterygift/pieces/GiftSprite.h"

#include "platform/base/Format.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Sprite.h"

namespace casino {

std::string GiftSprite::multiplierName(int64_t value, bool isRevealed)
{
    return formatText(isRevealed ? "{0}x_desat" : "{0}x", value);
}

void GiftSprite::show(const Ref<Sprite>& sprite, const std::string& spriteName)
{
    if (!sprite)
        return;
    sprite->sceneObject()->setActive(true);
    sprite->setSpriteName(spriteName);
    // Resized last, so the size follows the new picture, not the previous one.
    sprite->makePixelPerfect();
}

} // namespace casino
