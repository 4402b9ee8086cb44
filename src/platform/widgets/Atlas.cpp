/*
 * Loads tables of sprites and turns sprite names into images. An atlas that find() has read is
 * kept in loadedAtlases and shared from there; common() keeps in the same map, under the folder's
 * name, one atlas made of all the files listed for that folder. imageNamed() asks the given atlas,
 * then the common one, and last takes the name for that of an image.
 */
#include "platform/widgets/Atlas.h"

#include "platform/base/DataNode.h"
#include "platform/base/Log.h"
#include "platform/storage/Resources.h"
#include "platform/templates/FieldSource.h"

namespace platform {

namespace {

const std::string commonFolder = "sprites";

OrderedMap<std::string, Shared<Atlas>> loadedAtlases;

void forgetAtlases()
{
    loadedAtlases.clear();
}
REGISTER_SHUTDOWN(forgetAtlases);

} // namespace

Shared<Atlas> Atlas::fromData(const FieldSource& source)
{
    if (source.isString()) {
        if (!Resources::data(source.asString()))
            source.fail("unknown atlas \"" + source.asString() + "\"");
        return find(source.asString());
    }
    // A table written in place makes a new atlas on each call, which find() does not know.
    const auto atlas = makeShared<Atlas>();
    atlas->read("a template", source.asData());
    return atlas;
}

Shared<Atlas> Atlas::find(const std::string& path)
{
    if (const Shared<Atlas>* known = loadedAtlases.find(path))
        return *known;
    const Shared<const DataNode> table = Resources::data(path);
    if (!table)
        throw Fault("There is no atlas \"" + path + "\"");

    const auto atlas = makeShared<Atlas>();
    atlas->name = path;
    atlas->read(path, *table);
    return loadedAtlases.set(path, atlas);
}

const Atlas& Atlas::common()
{
    Shared<Atlas>& atlas = loadedAtlases[commonFolder];
    if (!atlas) {
        atlas = makeShared<Atlas>();
        for (const std::string& path : Resources::listData(commonFolder))
            atlas->read(path, *Resources::data(path));
    }
    return *atlas;
}

void Atlas::read(const std::string& origin, const DataNode& table)
{
    for (const auto& [spriteName, entry] : table.members()) {
        // Caught inside the loop, so a bad entry costs only its own sprite.
        try {
            sprites.set(spriteName, SpriteImage::read(spriteName, entry));
        } catch (const Fault& fault) {
            logError("Sprite \"" + spriteName + "\" in " + origin + ": " + fault.what());
        }
    }
}

SpriteImage Atlas::imageNamed(const std::string& name, const Shared<Atlas>& atlas)
{
    const SpriteImage* listed = atlas ? atlas->sprite(name) : nullptr;
    if (!listed)
        listed = common().sprite(name);
    if (!listed)
        return {.image = name};

    // An entry may build on another, as a tinted copy of a sliced picture does.
    SpriteImage image = *listed;
    // Only one level is followed. An entry whose image bears its own name must not build on
    // itself, or its colour would be multiplied twice.
    if (const SpriteImage* base = common().sprite(image.image); base && base != listed) {
        image.image = base->image;
        image.size = image.size ? image.size : base->size;
        image.border = image.border == Border{} ? base->border : image.border;
        // Tints multiply: 0.5 on 0.5 gives 0.25.
        image.color = image.color * base->color;
    }
    return image;
}

const SpriteImage* Atlas::sprite(const std::string& spriteName) const
{
    // A chain of replacements is followed to its end; an atlas that names itself counts as having
    // none, or the call would never return.
    return replacement && replacement != this ? replacement->sprite(spriteName) : sprites.find(spriteName);
}

List<std::string> Atlas::spriteNames() const
{
    return replacement && replacement != this ? replacement->spriteNames() : sprites.keys();
}

} // namespace platform
