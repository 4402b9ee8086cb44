/*
 * Blurs symbols in place by changing the texture name on their own sprites, with no extra objects.
 * The spin's start and each symbol set up on a spinning reel swap original for blurred, and a
 * landing reel swaps them back, all through showBlurred. The stretched list carries each enlarged
 * sprite's sharp scale from stretch to unstretch, so a scale must be recorded there before it is
 * changed.
 */
#include "slots/modules/layout/SymbolBlurV2Module.h"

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

REGISTER_COMPONENT(SymbolBlurV2Module, SlotModule);

void SymbolBlurV2Module::TexturePair::describe(Description<TexturePair>& type)
{
    type.field("original", &TexturePair::original).field("blurred", &TexturePair::blurred);
}

void SymbolBlurV2Module::describe(Description<SymbolBlurV2Module>& type)
{
    type.field("scaleIncrementY", &SymbolBlurV2Module::scaleIncrementY)
        .field("textureReplacements", &SymbolBlurV2Module::textureReplacements);
}

Routine SymbolBlurV2Module::executeOnReelsSpinning()
{
    for (const Shared<SlotReel>& reel : reelGame->engine->getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel->symbolList)
            showBlurred(symbol, true);
    }
    co_return;
}

void SymbolBlurV2Module::executeAfterSymbolSetup(const Shared<SlotSymbol>& symbol)
{
    // A pooled animator keeps the look that its last symbol left it, so every symbol set up is given its own.
    showBlurred(symbol, symbol->reel && symbol->reel->isSpinning());
}

void SymbolBlurV2Module::executeOnSpinEnding(const Shared<SlotReel>& stoppedReel)
{
    for (const Shared<SlotSymbol>& symbol : stoppedReel->symbolList)
        showBlurred(symbol, false);
}

void SymbolBlurV2Module::showBlurred(const Shared<SlotSymbol>& symbol, bool isBlurred)
{
    const Ref<SymbolAnimator> animator = symbol->animator();
    if (!animator)
        return;
    // Inactive sprites are swapped too, so a picture hidden now has the right texture if it is
    // shown later.
    for (const Ref<Sprite>& sprite : animator->componentsInChildren<Sprite>(Include::Inactive)) {
        // A picture drawn stretched goes back to its own size whatever it shows now, since setting a symbol up again
        // may have given it its sharp texture.
        if (!isBlurred)
            unstretch(sprite);
        for (const TexturePair& pair : textureReplacements) {
            if (!pair.original || !pair.blurred)
                continue;
            if (isBlurred && sprite->spriteName() == pair.original->name) {
                sprite->setSpriteName(pair.blurred->name);
                stretch(sprite);
                // The search ends at the first match, since the new name could itself be the
                // original of a later pair and be swapped twice.
                break;
            }
            if (!isBlurred && sprite->spriteName() == pair.blurred->name) {
                sprite->setSpriteName(pair.original->name);
                break;
            }
        }
    }
}

void SymbolBlurV2Module::stretch(const Ref<Sprite>& sprite)
{
    // With no increment the scale is never touched, so there is nothing to remember.
    if (scaleIncrementY == 0)
        return;
    const Ref<Transform> transform = sprite->transform();
    const auto known =
        std::ranges::find_if(stretched, [&](const auto& entry) { return entry.first.get() == sprite.get(); });
    // A sprite given its sharp texture again in mid-spin can come here while still stretched.
    // Starting from the recorded scale keeps the factor from compounding: with an increment of
    // 0.5, a height of 1 becomes 1.5 each time, not 2.25.
    const Vec3 sharp = known != stretched.end() ? known->second : transform->localScale();
    if (known == stretched.end())
        stretched.emplace_back(sprite, sharp);
    transform->setLocalScale({sharp.x, sharp.y * (1 + scaleIncrementY), sharp.z});
}

void SymbolBlurV2Module::unstretch(const Ref<Sprite>& sprite)
{
    // Removing the entry makes the next stretch read the sprite's scale anew. Entries whose sprite
    // reference has become empty are dropped on the same walk, which also keeps them from being
    // compared.
    std::erase_if(stretched, [&](const std::pair<Ref<Sprite>, Vec3>& entry) {
        if (!entry.first)
            return true;
        if (entry.first.get() != sprite.get())
            return false;
        sprite->transform()->setLocalScale(entry.second);
        return true;
    });
}

} // namespace casino
