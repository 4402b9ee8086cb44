/*
 * Gives typed access to assets by path. The loaders pass a path and a kind to
 * AssetBundleManager::loadImmediately() and unwrap the Value that comes back into a handle of the
 * expected type, or an empty one.
 */
#include "media/edition/SkuResources.h"

#include "media/bundles/AssetBundleManager.h"
#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/SoundClip.h"

namespace casino {

namespace {

// The caller must pair Asset with the kind that yields it, such as Shared<Texture> with
// AssetKind::Texture, since the compiler can't check that the two agree.
template <typename Asset>
Asset loadSkuSpecificResource(const std::string& path, AssetKind kind)
{
    const Value asset = AssetBundleManager::loadImmediately(path, kind);
    return asset.valueOr<Asset>({});
}

} // namespace

Ref<SceneObject> SkuResources::loadSkuSpecificResourceTemplate(const std::string& path)
{
    return loadSkuSpecificResource<Ref<SceneObject>>(path, AssetKind::Template);
}

// Returns an optional rather than going through the template above, so that a text that is there
// but empty can be told from a missing one.
std::optional<std::string> SkuResources::loadSkuSpecificResourceText(const std::string& path)
{
    const Value text = AssetBundleManager::loadImmediately(path, AssetKind::Text);
    return text.is<std::string>() ? std::optional(text.as<std::string>()) : std::nullopt;
}

// The PNG and JPG loaders do the same thing; the name does not restrict the file format.
Shared<Texture> SkuResources::loadSkuSpecificResourcePNG(const std::string& path)
{
    return loadSkuSpecificResourceImage(path);
}

Shared<Texture> SkuResources::loadSkuSpecificResourceJPG(const std::string& path)
{
    return loadSkuSpecificResourceImage(path);
}

Shared<Texture> SkuResources::loadSkuSpecificResourceImage(const std::string& path)
{
    // A texture is found by its path alone, with a PNG file before a JPG.
    return loadSkuSpecificResource<Shared<Texture>>(path, AssetKind::Texture);
}

Shared<SoundClip> SkuResources::loadSkuSpecificResourceWAV(const std::string& path)
{
    return loadSkuSpecificResource<Shared<SoundClip>>(path, AssetKind::Sound);
}

Shared<Material> SkuResources::loadSkuSpecificResourceMaterial(const std::string& path)
{
    return loadSkuSpecificResource<Shared<Material>>(path, AssetKind::Material);
}

} // namespace casino
