/*
 * Swaps the default material on one mesh for a downloaded picture with a banner, and back. init
 * has to come first, since it keeps the material that the other methods copy or restore; setupSlot
 * then hands over the picture and text, and swapToDynamic puts the picture on. Both swaps end at
 * alpha 0, so the caller has to raise it with setAlpha.
 */
#include "app/loading/DynamicLoadingFloatingSlot.h"

#include "core/scene/CommonRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"

namespace casino {

REGISTER_COMPONENT(DynamicLoadingFloatingSlot, RuxoCoroutineBehaviour);

void DynamicLoadingFloatingSlot::describe(Description<DynamicLoadingFloatingSlot>& type)
{
    type.field("bannerLabel", &DynamicLoadingFloatingSlot::bannerLabel)
        .field("meshRenderer", &DynamicLoadingFloatingSlot::meshRenderer)
        .field("sprites", &DynamicLoadingFloatingSlot::sprites);
}

void DynamicLoadingFloatingSlot::init()
{
    defaultMaterial = meshRenderer->sharedMaterial();
    setToDefault();
}

void DynamicLoadingFloatingSlot::setAlpha(float alpha)
{
    CommonRenderer::alphaRenderer(meshRenderer, alpha);
    // Without banner text the label and its sprites stay at 0 while the picture fades in, so no
    // empty banner shows.
    const float bannerAlpha = bannerLabel->text().empty() ? 0 : alpha;
    bannerLabel->setAlpha(bannerAlpha);
    for (const Ref<Sprite>& sprite : sprites)
        sprite->setAlpha(bannerAlpha);
}

void DynamicLoadingFloatingSlot::setupSlot(Shared<Texture> tex, LoadingScreenData::FloatingSlotData slotData)
{
    data = std::move(slotData);
    if (tex)
        dynamicTexture = std::move(tex);
    else
        logError("tex is null");
    setBannerText();
}

void DynamicLoadingFloatingSlot::setBannerText()
{
    const Shared<LoadingScreenData> screen = LoadingScreenData::currentData;
    bannerLabel->setText(screen && !data.bannerText.empty() ? screen->getLocalizedText(data.bannerText, true) : "");
}

void DynamicLoadingFloatingSlot::swapToDynamic()
{
    if (dynamicTexture) {
        // The picture goes on a copy, since setting it on defaultMaterial itself would change what
        // setToDefault restores.
        const Shared<Material> material = defaultMaterial->copy();
        material->setMainTexture(dynamicTexture);
        meshRenderer->setMaterial(material);
    } else {
        logError("dynamic texture is null");
    }
    setAlpha(0);
}

void DynamicLoadingFloatingSlot::setToDefault()
{
    dynamicTexture = nullptr;
    meshRenderer->setMaterial(defaultMaterial);
    bannerLabel->setText("");
    setAlpha(0);
}

} // namespace casino
