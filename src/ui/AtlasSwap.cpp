/*
 * Chooses between high and low resolution art when the component is created. Each reference atlas
 * or font is pointed at its chosen replacement, while the other replacement is dropped and its
 * material's texture cleared. Font references are also stored by name in four static slots, which
 * getFont reads and which all instances share. Dropping the other art makes the choice one-way: a
 * later swap to it finds nothing to point at.
 */
#include "ui/AtlasSwap.h"

#include "platform/base/Strings.h"
#include "platform/render/Material.h"
#include "platform/templates/Description.h"
#include "platform/text/Font.h"
#include "platform/widgets/Atlas.h"
#include "ui/MobileUIUtil.h"

namespace casino {

namespace {

// Returns the address of the static slot, so that callers can fill it as well as read it.
Ref<Font>* slotOf(std::string_view sizeName)
{
    const std::pair<std::string_view, Ref<Font>*> slots[] = {{"small", &AtlasSwap::smallFont},
        {"medium", &AtlasSwap::mediumFont}, {"large", &AtlasSwap::largeFont}, {"title", &AtlasSwap::titleFont}};
    for (const auto& [name, slot] : slots) {
        if (equalsIgnoreCase(name, sizeName))
            return slot;
    }
    return nullptr;
}

/// Redirects the reference to the chosen art, and lets go of the other with its material and texture.
template <typename Art>
void choose(AtlasSwap::Replacement<Art>& entry, AtlasSwap::GameResolution resolution, Shared<Material> Art::* material)
{
    using enum AtlasSwap::GameResolution;
    if (resolution != High && resolution != Low)
        return;
    const Shared<Art> used = resolution == High ? entry.highReplacement : entry.lowReplacement;
    const Shared<Art> unused =
        std::exchange(resolution == High ? entry.lowReplacement : entry.highReplacement, nullptr);
    if (used)
        entry.reference->replacement = used;
    // Art given for both resolutions must keep its material, since it is also the art in use.
    if (unused && unused != used && (*unused).*material)
        std::exchange((*unused).*material, nullptr)->setMainTexture(nullptr);
}

} // namespace

template <typename Art>
void AtlasSwap::Replacement<Art>::describe(Description<Replacement>& type)
{
    type.field("reference", &Replacement::reference)
        .field("highReplacement", &Replacement::highReplacement)
        .field("lowReplacement", &Replacement::lowReplacement);
}

REGISTER_COMPONENT(AtlasSwap, RuxoCoroutineBehaviour);

void AtlasSwap::describe(Description<AtlasSwap>& type)
{
    type.field("atlasReplacements", &AtlasSwap::atlasReplacements)
        .field("fontReplacements", &AtlasSwap::fontReplacements);
}

void AtlasSwap::onCreate()
{
    swapAtlases(MobileUIUtil::shouldUseLowRes() ? GameResolution::Low : GameResolution::High);
}

void AtlasSwap::swapAtlases(GameResolution resolution)
{
    for (AtlasReplacement& entry : atlasReplacements)
        choose(entry, resolution, &Atlas::spriteMaterial);
    for (FontReplacement& entry : fontReplacements) {
        // The slot gets the reference itself, not the art chosen for it.
        if (Ref<Font>* slot = slotOf(entry.reference->name()))
            *slot = entry.reference;
        choose(entry, resolution, &Font::material);
    }
}

Shared<Font> AtlasSwap::getFont(std::string_view sizeName)
{
    const Ref<Font>* slot = slotOf(sizeName);
    if (!slot)
        return nullptr;
    // An empty slot falls back to a lookup by lower-case name, so "Title" asks for "title".
    return *slot ? Shared<Font>(*slot) : Font::find(toLower(sizeName));
}

} // namespace casino
