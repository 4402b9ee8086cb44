#pragma once

#include "core/Prelude.h"
#include "core/data/SkuId.h"

namespace platform {
class Material;
class SoundClip;
class Texture;
} // namespace platform

namespace casino {

/// Tells which edition this build is, and loads assets by path from a loaded bundle or the built-in resources.
class SkuResources {
public:
    static constexpr SkuId currentSku = builtSku;
    static inline const std::string skuString = "jxt";

    static bool isCorrectSku(SkuId skuId) { return skuId == currentSku; }

    /// Each gives nothing when the path holds no asset of its kind.
    static Ref<SceneObject> loadSkuSpecificResourceTemplate(const std::string& path);
    static std::optional<std::string> loadSkuSpecificResourceText(const std::string& path);
    static Shared<Texture> loadSkuSpecificResourcePNG(const std::string& path);
    static Shared<Texture> loadSkuSpecificResourceJPG(const std::string& path);
    static Shared<Texture> loadSkuSpecificResourceImage(const std::string& path);
    static Shared<SoundClip> loadSkuSpecificResourceWAV(const std::string& path);
    static Shared<Material> loadSkuSpecificResourceMaterial(const std::string& path);
};

} // namespace casino
