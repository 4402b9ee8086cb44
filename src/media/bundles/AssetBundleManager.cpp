#include "media/bundles/AssetBundleManager.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/sound/SoundClip.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Blueprint.h"
#include "platform/templates/FieldSource.h"
#include "platform/templates/Templates.h"

namespace casino {

// TODO(bundles): look in the loaded bundles first, and warn of an empty path.
Value AssetBundleManager::loadImmediately(const std::string& path, AssetKind kind)
{
    switch (kind) {
    case AssetKind::Template:
        return Templates::load(path);
    case AssetKind::Text:
        return Resources::exists(path) ? Value(*Resources::read(path)) : Value();
    case AssetKind::Texture:
        return Texture::tryFind(path);
    case AssetKind::Sound:
        return SoundClip::load(path);
    case AssetKind::Material:
        if (const auto recipe = Resources::data(path))
            return Material::fromData(FieldSource(*recipe, makeShared<FieldContext>(), path));
    }
    return {};
}

} // namespace casino
