/*
 * Reads pictures and borders from data, and answers for a picture's texture and natural size. The
 * readers throw a Fault on malformed input; Border::fromData() hands its message on to the field's
 * source. An explicit size takes precedence over the texture's, which spares loading the texture
 * to measure it.
 */
#include "platform/widgets/SpriteImage.h"

#include "platform/base/DataNode.h"
#include "platform/render/Texture.h"
#include "platform/templates/FieldSource.h"
#include "platform/text/Emoji.h"

namespace platform {

namespace {

Border readBorder(const DataNode& data)
{
    if (data.isNumber())
        return {data.asFloat(), data.asFloat(), data.asFloat(), data.asFloat()};
    if (!data.isArray() || (data.size() != 2 && data.size() != 4))
        throw Fault("a border is one number, two or four");
    // The index wraps around, so [10, 4] gives left 10, top 4, right 10 and bottom 4.
    const auto side = [&](int index) { return data[index % data.size()].asFloat(); };
    return {side(0), side(1), side(2), side(3)};
}

Vec2 readSize(const DataNode& data)
{
    return data.isNumber() ? Vec2{data.asFloat(), data.asFloat()} : Vec2{data[0].asFloat(), data[1].asFloat()};
}

Color readColor(const DataNode& data)
{
    const std::optional<Color> color = Color::fromHex(data.asString());
    if (!color)
        throw Fault("a colour is written \"#rrggbb\" or \"#rrggbbaa\"");
    return *color;
}

} // namespace

Border Border::fromData(const FieldSource& source)
{
    try {
        return readBorder(source.asData());
    } catch (const Fault& fault) {
        source.fail(fault.what());
    }
}

SpriteImage SpriteImage::read(const std::string& name, const DataNode& entry)
{
    // The entry's own text names the image, with the given name as the fallback; an "image" member
    // then overrides either.
    SpriteImage result{.image = entry.asString(name)};
    for (const auto& [key, value] : entry.members()) {
        if (key == "image")
            result.image = value.asString();
        else if (key == "size")
            result.size = readSize(value);
        else if (key == "border")
            result.border = readBorder(value);
        else if (key == "color")
            result.color = readColor(value);
        else
            throw Fault("unknown field \"" + key + "\"");
    }
    return result;
}

Shared<Texture> SpriteImage::texture() const
{
    if (image.empty())
        return nullptr;
    return image == white ? Texture::white() : Texture::find(image);
}

Vec2 SpriteImage::naturalSize() const
{
    // An empty image without a size measures zero, and returning here keeps the null texture from
    // being dereferenced below.
    if (size || image.empty())
        return size.value_or(Vec2{});
    const PixelSize pixels = texture()->size();
    return {static_cast<float>(pixels.width), static_cast<float>(pixels.height)};
}

bool SpriteImage::hasNaturalSize() const
{
    // An emoji's texture is made to suit its size on screen, so its pixels say nothing about UI
    // units.
    return size || !(image.empty() || image == white || Emoji::isSymbol(image));
}

} // namespace platform
