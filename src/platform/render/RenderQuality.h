#pragma once

namespace platform {

/// How much work the app is willing to spend on a frame. Our flat painter has no lights, shadows or bones, so these are
/// kept for those who ask; the frame rate is `Screen`'s.
struct RenderQuality {
    enum class ShadowProjection { CloseFit, StableFit };

    static RenderQuality& current()
    {
        static RenderQuality quality;
        return quality;
    }

    int pixelLights = 4;
    ShadowProjection shadowProjection = ShadowProjection::StableFit;
    int shadowCascades = 1;
    float shadowDistance = 40;
    int antiAliasingSamples = 0;
    bool filtersAnisotropically = true;
    /// How many times textures are halved.
    int textureLimit = 0;
    /// -1 leaves it to the driver.
    int queuedFrames = -1;
    int verticalSyncCount = 1;
    int boneWeights = 4;
};

} // namespace platform
