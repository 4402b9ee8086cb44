#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace platform {
class Texture;
class TextureWidget;
} // namespace platform

namespace casino {

/// Shows one of two textures by the size of the device, and lets go of the other.
class SmallDeviceTextureSwap : public Component {
public:
    static void describe(Description<SmallDeviceTextureSwap>& type);

    Shared<Texture> smallDeviceTexture;
    Shared<Texture> largeDeviceTexture;
    Ref<TextureWidget> gameTexture;

protected:
    void onCreate() override;
};

} // namespace casino
