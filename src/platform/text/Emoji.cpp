#include "platform/text/Emoji.h"

#include "platform/base/Strings.h"
#include "platform/render/Texture.h"
#include "platform/text/Characters.h"
#include "platform/text/Font.h"
#include "platform/text/Typeface.h"

#include <algorithm>
#include <cmath>

namespace platform::Emoji {

namespace {

constexpr int smallestSize = 4;
constexpr int largestSize = 1024;

GlyphBitmap rasterise(const std::string& symbol, int size)
{
    // An icon is better in colour wherever the emoji font has it, even if a line of text would show it plain.
    constexpr std::string_view asEmoji = "\uFE0F";
    const bool isSequence = utf8Length(symbol) > 1;
    const Glyph& glyph = Font::standard()->glyph(isSequence ? symbol : symbol + std::string(asEmoji));
    if (glyph.hasOwnColors)
        return glyph.typeface.picture(glyph);
    const float extent = std::max({glyph.right - glyph.left, glyph.top - glyph.bottom, 0.25f});
    return glyph.typeface.draw(glyph, size / extent);
}

Image paint(const std::string& symbol, int size)
{
    const GlyphBitmap picture = rasterise(symbol, size);
    // The margin keeps the edge smooth when the texture is filtered.
    const int side = std::max(picture.width, picture.height) + 2;
    Image image(size, size);
    picture.framed(side, side).resized(size, size).copyTo(image, 0, 0);
    return image;
}

Shared<Texture> painted(const std::string& symbol, int size)
{
    size = std::clamp(size, smallestSize, largestSize);
    const Shared<Texture> texture = Texture::painted({size, size}, [symbol, size] { return paint(symbol, size); });
    texture->name = symbol + "@" + std::to_string(size);
    texture->repeats = false;
    return texture;
}

Shared<Texture> emojiTexture(const std::string& name)
{
    const size_t mark = name.find('@');
    const std::string symbol = name.substr(0, mark);
    const std::optional<int> size = mark == name.npos ? standardSize : tryParseInt(name.substr(mark + 1));
    return size && isSymbol(symbol) ? painted(symbol, *size) : nullptr;
}
REGISTER_TEXTURE_SOURCE(emojiTexture);

} // namespace

bool isSymbol(std::string_view text)
{
    return text.size() > 1 && Characters::first(text).size() == text.size();
}

Shared<Texture> texture(std::string_view symbol, int size)
{
    size = std::clamp(size, smallestSize, largestSize);
    // Kept with the other named pictures, so that those which nothing shows any more go with them at a reset: a cache
    // of its own kept every emoji that a session had shown, the guest's login and connect among them, for good.
    if (Shared<Texture> texture =
            isSymbol(symbol) ? Texture::tryFind(std::string(symbol) + "@" + std::to_string(size)) : nullptr)
        return texture;
    return painted(std::string(symbol), size);
}

} // namespace platform::Emoji
