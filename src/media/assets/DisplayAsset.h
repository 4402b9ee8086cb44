#pragma once

#include "core/Prelude.h"
#include "platform/scene/Routine.h"

namespace platform {
class Material;
class Renderer;
class Texture;
} // namespace platform

namespace casino {

class Dict;

using TextureDelegate = Delegate<void(Shared<Texture>, Shared<Dict>)>;

/// Loads images from the bundles or the content servers.
class DisplayAsset {
public:
    // TODO(streamed images): nothing is loaded, and the callback is not called.
    static Routine loadTextureFromBundle(std::string primaryPath, TextureDelegate callback, Shared<Dict> data = nullptr,
        std::string secondaryPath = {}, bool isExplicitPath = false)
    {
        return {};
    }
    static bool isTextureCached(const std::string& path) { return false; }
    static void cleanupSessionCache() {}
    static bool wasStreamedNonLobbyOptionTexture(const Shared<Texture>& tex) { return false; }
    static void releaseTexture(const Shared<Texture>& texture) {}
    static Shared<Material> getNewRendererMaterial(const Ref<Renderer>& imageRenderer) { return nullptr; }
    static void preloadTexture(const std::string& path) {}
};

} // namespace casino
