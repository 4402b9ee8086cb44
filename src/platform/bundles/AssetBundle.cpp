/*
 * Unpacks a bundle wholly in the constructor: gzip is undone, the document parsed, and each
 * entry's base64 data turned into an asset by makeAsset. The assets are kept as Values under their
 * names, so lookups afterwards do no decoding. Any damage that is detected throws a Fault, so no
 * half-filled bundle is left behind.
 */
#include "platform/bundles/AssetBundle.h"

#include "platform/base/Compression.h"
#include "platform/base/DataNode.h"
#include "platform/base/Encoding.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/SoundClip.h"
#include "platform/templates/Templates.h"

namespace platform {

namespace {

// The ending of the name, in any case, decides the kind of asset. Names with an ending not handled
// here give their raw bytes as a string.
Value makeAsset(const std::string& name, const std::string& bytes)
{
    const std::string lowerName = toLower(name);
    if (lowerName.ends_with(".json"))
        return Templates::build(Files::stemOf(name), DataNode::parse(bytes));
    if (lowerName.ends_with(".wav"))
        return SoundClip::fromWave(Files::stemOf(name), bytes);
    if (!lowerName.ends_with(".png") && !lowerName.ends_with(".jpg") && !lowerName.ends_with(".svg"))
        return bytes;

    // Textures are told of failure by an empty result, which is turned into a Fault here;
    // otherwise the Value would silently be none.
    const Shared<Texture> texture = Texture::tryFromBytes(bytes, name);
    if (!texture)
        throw Fault("The bundle's image is damaged: " + name);
    return texture;
}

} // namespace

AssetBundle::AssetBundle(std::string_view bytes)
{
    const std::optional<std::string> text = decompressBytes(bytes, Compression::Gzip);
    if (!text)
        throw Fault("The bundle is damaged.");
    const DataNode document = DataNode::parse(*text);
    if (!document["assets"].isArray())
        throw Fault("The bundle has no list of assets.");

    for (const DataNode& entry : document["assets"].items()) {
        const std::string name = entry["name"].asString();
        // The data travels as base64 because the document is text, while images and sounds are
        // arbitrary bytes.
        const std::optional<std::string> contents = fromBase64(entry["data"].asString());
        if (!contents)
            throw Fault("The bundle's asset is damaged: " + name);
        // Entries may share a name. They collect in document order, so the first is the asset
        // itself and later ones are its parts.
        assets[name].push_back(makeAsset(name, *contents));
    }
}

List<Value> AssetBundle::allAssets() const
{
    List<Value> all;
    // Flattens the lists, keeping the parts of one name together.
    for (const auto& [name, parts] : assets)
        all.append(parts);
    return all;
}

} // namespace platform
