#pragma once

#include "core/Prelude.h"

namespace platform {
class Material;
class Renderer;
class Texture;
struct Shader;
} // namespace platform

namespace casino {

class Dict;
class ImageIndicator;

using TextureDelegate = Delegate<void(Shared<Texture>, Shared<Dict>)>;

/// Loads the pictures that are no part of a screen's own art, and keeps them for the session.
///
/// The callback gets no texture on failure. `D::IMAGE_TRANSFORM` in the data names a widget to show a spinner on.
class DisplayAsset {
public:
    static constexpr int MAX_DOWNLOADS = 4;
    static constexpr float EXCESSIVE_WAIT_TIME = 30;
    static constexpr float EXCESSIVE_DOWNLOAD_TIME = 60;

    static void resetStaticClassData();

    /// Looks in the bundles first, and then as loadTexture() does.
    static Routine loadTextureFromBundle(std::string primaryPath, TextureDelegate callback, Shared<Dict> data = nullptr,
        std::string secondaryPath = {}, bool isExplicitPath = false);

    /// Looks in the built-in resources, the file cache and on the content hosts. An explicit path is a whole address
    /// or a built-in image.
    static Routine loadTexture(std::string primaryPath, TextureDelegate callback, Shared<Dict> data = nullptr,
        std::string secondaryPath = {}, bool isExplicitPath = false);

    /// Gets the image onto the device, so that it shows without a wait later.
    static void preloadTexture(const std::string& imagePath);

    /// The renderer is black until the image is there.
    static void loadTextureToRenderer(
        const Ref<Renderer>& imageRenderer, const std::string& url, const std::string& fallbackUrl = {});
    static Shared<Material> getNewRendererMaterial(const Ref<Renderer>& imageRenderer);
    static bool isTextureCached(const std::string& path);
    static bool wasStreamedNonLobbyOptionTexture(const Shared<Texture>& tex);

    /// The texture is freed once nothing shows it; the next load reads the file cache.
    static void releaseTexture(const Shared<Texture>& texture);

    /// Spares the loading screens' images, so that the next one shows at once.
    static void cleanupSessionCache();
    static std::string findResourcePath(const std::string& path);
    static List<std::string> findAllImageUrls(const std::string& path);
    static std::string findCachedUrl(const std::string& path);
    /// In debug mode, reports a downloaded picture that is larger than it should be, on the screen or as a file.
    static void ridiculousTextureCheck(const Texture& tex, const std::string& url, int64_t byteCount);

    /// The shader of a renderer that had no material: the lobby option shader (LobbyOptionButtonActive::optionShader).
    /// The lobby defines this (lobby/options/LobbyOptionButtonActive.cpp), so a program without it does not link.
    static const Shader* optionShader();

private:
    static void finishAndCallback(const Shared<Texture>& tex, const Shared<Dict>& data, ImageIndicator& indicator,
        const TextureDelegate& callback);
    static void preloadCallback(Shared<Texture> tex, Shared<Dict> data);
    static void loadTextureToRendererCallback(Shared<Texture> tex, Shared<Dict> texData);
};

} // namespace casino
