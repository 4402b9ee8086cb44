/*
 * Loads an asset that ships with the app, either as a kind the caller names or by trying kinds in
 * turn. A miss comes out as a none Value, which is what lets the second overload move on from
 * textures to text.
 */
#include "media/bundles/BuiltInAssets.h"

#include "platform/render/Material.h"
#include "platform/render/Texture.h"
#include "platform/sound/SoundClip.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Blueprint.h"
#include "platform/templates/FieldSource.h"
#include "platform/templates/Templates.h"

namespace casino {

namespace {

// Maps an empty handle to a none Value, so that isNone() tells a miss whatever the asset's type.
Value noneIfEmpty(const auto& asset)
{
    return asset ? Value(asset) : Value();
}

} // namespace

Value BuiltInAssets::load(const std::string& path, AssetKind kind)
{
    switch (kind) {
    case AssetKind::Template:
        return noneIfEmpty(Templates::load(path));
    case AssetKind::Text:
        return Resources::exists(path) ? Value(*Resources::read(path)) : Value();
    case AssetKind::Texture:
        return noneIfEmpty(Texture::tryFind(path));
    case AssetKind::Sound:
        return noneIfEmpty(SoundClip::load(path));
    case AssetKind::Material:
        if (const auto recipe = Resources::data(path))
            return Material::fromData(FieldSource(*recipe, makeShared<FieldContext>(), path));
    }
    return {};
}

Value BuiltInAssets::load(const std::string& path)
{
    if (path.starts_with("Sounds/"))
        return load(path, AssetKind::Sound);
    // Data is tested before textures, so a path that has both gives the template.
    if (Resources::data(path))
        return load(path, AssetKind::Template);
    const Value texture = load(path, AssetKind::Texture);
    return texture.isNone() ? load(path, AssetKind::Text) : texture;
}

} // namespace casino
