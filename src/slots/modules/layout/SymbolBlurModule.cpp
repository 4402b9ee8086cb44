/*
 * Swaps a symbol's sharp pictures for strung-out copies and back, with showBlurred as the single
 * entry for both directions. Symbols already on the reels are blurred when the spin starts, those
 * set up during it are handled as they arrive, and a landing reel has its whole symbol list
 * sharpened. Copies are hidden rather than destroyed and are found again by name, so the names
 * made by copyName are the only record of what has been blurred.
 */
#include "slots/modules/layout/SymbolBlurModule.h"

#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(SymbolBlurModule, SlotModule);

namespace {

constexpr std::string_view COPY_MARK = "~blur";

bool isCopy(const Ref<SceneObject>& object)
{
    return object->name().find(COPY_MARK) != std::string::npos;
}

} // namespace

void SymbolBlurModule::TexturePair::describe(Description<TexturePair>& type)
{
    type.field("original", &TexturePair::original)
        .field("blurred", &TexturePair::blurred)
        .field("totalAlpha", &TexturePair::totalAlpha);
}

void SymbolBlurModule::describe(Description<SymbolBlurModule>& type)
{
    type.field("numberOfInstances", &SymbolBlurModule::numberOfInstances)
        .field("totalAlpha", &SymbolBlurModule::totalAlpha)
        .field("offsetY", &SymbolBlurModule::offsetY)
        .field("offsetZ", &SymbolBlurModule::offsetZ)
        .field("scaleIncrementY", &SymbolBlurModule::scaleIncrementY)
        .field("textureReplacements", &SymbolBlurModule::textureReplacements);
}

std::string SymbolBlurModule::copyName(const std::string& pictureName, int instance)
{
    // Instance 0 of a picture named "Face" is called "Face~blur0".
    return pictureName + std::string(COPY_MARK) + std::to_string(instance);
}

Routine SymbolBlurModule::executeOnReelsSpinning()
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        if (!blurs(reel))
            continue;
        for (const Shared<SlotSymbol>& symbol : reel->symbolList)
            showBlurred(symbol, true);
    }
    co_return;
}

void SymbolBlurModule::executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    // A pooled animator keeps the look that its last symbol left it, so every symbol set up is given its own.
    showBlurred(symbol, symbol->reel && symbol->reel->isSpinning() && blurs(symbol->reel));
}

void SymbolBlurModule::executeOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    for (const Shared<SlotSymbol>& symbol : stoppedReel->symbolList)
        showBlurred(symbol, false);
}

bool SymbolBlurModule::blurs(const Ref<SlotReel>& reel) const
{
    return allReels.empty()
        || std::ranges::any_of(allReels, [&](const Shared<SlotReel>& listed) { return listed.get() == reel.get(); });
}

// Works in two passes: the first undoes any earlier blur, and the second builds the new one from
// the pictures then active. Calling it again with the same flag therefore gives the same result.
void SymbolBlurModule::showBlurred(const Shared<SlotSymbol>& symbol, bool isBlurred)
{
    const Ref<SymbolAnimator> animator = symbol->animator();
    if (!animator)
        return;
    // The copies go first, and the sharp pictures that they stood for come back, whatever they show now.
    for (const Ref<Sprite>& sprite : animator->componentsInChildren<Sprite>(Include::Inactive)) {
        const Ref<SceneObject> object = sprite->sceneObject();
        // Inactive objects are included in this pass because a blurred picture is itself hidden. A
        // picture is shown again only if its parent holds its copy 0, so art hidden for other
        // reasons stays hidden.
        if (isCopy(object)) {
            object->setActive(false);
        } else if (const Ref<Transform> parent = object->transform()->parent();
            parent && parent->find(copyName(object->name(), 0))) {
            object->setActive(true);
        }
    }
    // Fewer than one instance leaves the sharp picture showing, and keeps showCopies from dividing
    // by zero.
    if (!isBlurred || numberOfInstances < 1)
        return;
    for (const Ref<Sprite>& sprite : animator->componentsInChildren<Sprite>()) {
        // A copy must not be blurred in turn, even if its texture is also some pair's original.
        if (isCopy(sprite->sceneObject()))
            continue;
        for (const TexturePair& pair : textureReplacements) {
            if (pair.original && pair.blurred && sprite->spriteName() == pair.original->name) {
                showCopies(sprite, pair);
                break;
            }
        }
    }
}

void SymbolBlurModule::showCopies(const Ref<Sprite>& sharp, const TexturePair& pair)
{
    const Ref<SceneObject> object = sharp->sceneObject();
    const Ref<Transform> parent = object->transform()->parent();
    const Vec3 parentScale = parent->worldScale();
    const Vec3 position = object->transform()->localPosition();
    const Vec3 scale = object->transform()->localScale();
    Color color = sharp->color();
    // With four instances and every other factor 1, each copy gets an alpha of 0.25.
    color.a *= totalAlpha * pair.totalAlpha / numberOfInstances;
    for (int instance = 0; instance < numberOfInstances; ++instance) {
        const std::string name = copyName(object->name(), instance);
        // A copy left from an earlier blur is reused, so its texture, colour, depth and transform
        // are all set afresh below.
        Ref<Transform> found = parent->find(name);
        Ref<SceneObject> copy = found ? found->sceneObject() : SceneObject::create(name, parent);
        copy->setLayer(object->layer());
        const Ref<Sprite> sprite = copy->componentOrAdd<Sprite>();
        sprite->setSpriteName(pair.blurred->name);
        sprite->setColor(color);
        sprite->depth = sharp->depth;
        // Strung along the reel about the sharp picture, each a little taller than the one before and a little
        // behind it, and all before the rest of the symbol's art, as the sharp picture was.
        const float along = offsetY * (instance - (numberOfInstances - 1) / 2.0f);
        // Four instances at 0.04 give -0.16, -0.12, -0.08 and -0.04, none of them reaching the
        // sharp picture's own depth.
        const float back = offsetZ * (instance - numberOfInstances);
        // The offsets are divided by the parent's world scale to become local ones: four instances
        // at 0.25 lie at -0.375, -0.125, 0.125 and 0.375, and a parent scaled by 2 halves those
        // numbers. A scale of 0 drops the offset instead of dividing by it.
        copy->transform()->setLocalPosition({position.x, position.y + (parentScale.y != 0 ? along / parentScale.y : 0),
            position.z + (parentScale.z != 0 ? back / parentScale.z : 0)});
        // An increment of 0.2 gives heights of 1, 1.2, 1.4 and 1.6 times the sharp one.
        copy->transform()->setLocalScale({scale.x, scale.y * (1 + scaleIncrementY * instance), scale.z});
        copy->setActive(true);
    }
    object->setActive(false);
}

} // namespace casino
