/*
 * Chooses a texture by device size and puts it on the widget once, at creation.
 */
#include "ui/layout/small/SmallDeviceTextureSwap.h"

#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/widgets/TextureWidget.h"
#include "ui/MobileUIUtil.h"

namespace casino {

REGISTER_COMPONENT(SmallDeviceTextureSwap, Component);

void SmallDeviceTextureSwap::describe(Description<SmallDeviceTextureSwap>& type)
{
    type.field("smallDeviceTexture", &SmallDeviceTextureSwap::smallDeviceTexture)
        .field("largeDeviceTexture", &SmallDeviceTextureSwap::largeDeviceTexture)
        .field("gameTexture", &SmallDeviceTextureSwap::gameTexture);
}

void SmallDeviceTextureSwap::onCreate()
{
    // The lines below still use the fields, so this relies on the component staying usable until
    // the method returns.
    destroy(Ref<Component>(this));
    const bool isSmall = MobileUIUtil::isSmallMobile();
    // Clearing the other field frees that texture only if nothing else shares it.
    gameTexture->setMainTexture(isSmall ? smallDeviceTexture : largeDeviceTexture);
    (isSmall ? largeDeviceTexture : smallDeviceTexture) = nullptr;
}

} // namespace casino
