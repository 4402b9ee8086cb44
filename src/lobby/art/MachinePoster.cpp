#include "lobby/art/MachinePoster.h"

#include "media/art/SymbolArt.h"
#include "media/art/SymbolFrame.h"
#include "platform/base/DataNode.h"
#include "platform/base/Regex.h"
#include "platform/base/Rounding.h"
#include "platform/base/Strings.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Scalar.h"
#include "platform/render/Pixel.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/text/Font.h"
#include "platform/text/Glyph.h"
#include "platform/text/Typeface.h"

#include <algorithm>

namespace casino {

namespace {

constexpr std::string_view TALL_SUFFIX = "_1X2_JXT";
constexpr std::string_view UNLOCK_INFIX = "_game_unlock_";
constexpr std::string_view UNLOCK_SUFFIX = "_2_1X2";
constexpr std::string_view UNLOCK_PICTURE = "art/charms/open_padlock";
constexpr PixelSize TALL_SIZE{420, 600};
constexpr PixelSize WIDE_SIZE{468, 338};
constexpr PixelSize ICON_SIZE{512, 512};
constexpr int SYMBOL_COUNT = 4;
constexpr float TITLE_WIDTH = 0.86f;
constexpr float OUTLINE_WIDTH = 0.014f;
constexpr Color OUTLINE_COLOR{0.2f, 0.06f, 0.02f, 1};
constexpr Color LETTER_TOP{1, 1, 0.9f, 1};
constexpr Color LETTER_BOTTOM{1, 0.72f, 0.13f, 1};

/// Breaks at the space nearest the middle.
List<std::string> intoTwoLines(const std::string& title)
{
    const int middle = static_cast<int>(title.size()) / 2;
    for (int distance = 0; distance < middle; ++distance) {
        for (const int place : {middle + distance, middle - distance}) {
            if (title[place] == ' ')
                return {title.substr(0, place), title.substr(place + 1)};
        }
    }
    return {title};
}

/// A drawing is drawn at the size wanted rather than at its own and then scaled, and a picture is scaled only when it
/// must.
Image pictureAt(const Texture& picture, PixelSize size)
{
    if (picture.isScalable())
        return picture.imageAt(size);
    const Image& pixels = picture.image();
    return pixels.size() == size ? pixels : pixels.resized(size);
}

Shared<Texture> machinePoster(const std::string& name)
{
    return MachinePoster::find(name);
}

} // namespace

REGISTER_TEXTURE_SOURCE(machinePoster);

MachinePoster::MachinePoster(const DataNode& theme, const std::string& key, PixelSize size, bool isUnlockPoster)
    : theme(SymbolFrame::themed(theme, key))
    , size(size)
    , isUnlockPoster(isUnlockPoster)
{
}

Shared<Texture> MachinePoster::find(const std::string& name)
{
    const bool isIcon = name.starts_with("Images/loading_screen/jxt_game_icons/");
    if (!isIcon && !name.starts_with("Images/lobby_options/"))
        return nullptr;
    std::string file = split(name, '/').back();
    if (file.ends_with(".jpg"))
        file.resize(file.size() - 4);
    // "<app>_game_unlock_<key>_2_1X2": the app's name has no underscore, the machine's key may.
    const size_t unlock = file.find(UNLOCK_INFIX);
    const bool isUnlockPoster = !isIcon && unlock != std::string::npos && file.ends_with(UNLOCK_SUFFIX);
    if (isUnlockPoster)
        file = file.substr(
            unlock + UNLOCK_INFIX.size(), file.size() - unlock - UNLOCK_INFIX.size() - UNLOCK_SUFFIX.size());
    const bool isTall = isUnlockPoster || file.ends_with(TALL_SUFFIX);
    const std::string key = file.substr(0, file.size() - (isTall && !isUnlockPoster ? TALL_SUFFIX.size() : 0));
    // The lobby asks for every tile's poster, so the record is read for its theme, not kept whole for each.
    const Shared<const DataNode> record = Resources::dataWithoutKeeping("machines/" + key + "/machine");
    if (!record)
        return nullptr;

    // Everything on a poster is laid out in proportion to it, so it can be painted at the size it is shown at: the
    // lobby shows its posters at about half their size, which leaves a quarter of the pixels to paint.
    const PixelSize size = isIcon ? ICON_SIZE : isTall ? TALL_SIZE : WIDE_SIZE;
    return Texture::paintedAtAnySize(size, [theme = record->get("theme"), key, isUnlockPoster](PixelSize raster) {
        return MachinePoster(theme, key, raster, isUnlockPoster).paint();
    });
}

Image MachinePoster::paint()
{
    const DataNode& palette = theme["palette"];
    const std::string background = palette["background"].asString("#3b1678");
    const std::string accent = palette["accent"].asString("#ff4fa3");
    const std::string colors = isUnlockPoster ? accent + background : background + accent;
    // Only the poster is kept: the backdrop it is painted on is painted again should another poster want it.
    const Shared<Texture> backdrop = Texture::find("art/poster" + colors);
    canvas = pictureAt(*backdrop, size);
    backdrop->releasePixels();

    const List<std::string> symbols = bestSymbols();
    const bool isTall = size.height > size.width;
    if (isUnlockPoster)
        drawPicture(std::string(UNLOCK_PICTURE), 0.5f, isTall ? 0.52f : 0.62f, isTall ? 0.39f : 0.52f);
    else if (!symbols.empty())
        drawPicture(symbols[0], 0.5f, isTall ? 0.52f : 0.62f, isTall ? 0.39f : 0.52f);
    for (int i = 1; i < symbols.count(); ++i) {
        if (isTall)
            drawReel(symbols[i], 0.5f + (i - 2) * 0.295f);
        else if (i < 3)
            drawPicture(symbols[i], i == 1 ? 0.17f : 0.83f, 0.74f, 0.27f);
    }
    drawTitle();
    return canvas;
}

List<std::string> MachinePoster::bestSymbols() const
{
    const std::string emblem = theme["emblem"].asString();
    List<std::string> symbols;
    // A machine may have one picture under several names (a symbol and its variants); a poster shows it once.
    const auto add = [&](const std::string& name) {
        const std::string picture = SymbolArt::textureOf(theme, name);
        if (symbols.count() < SYMBOL_COUNT && !picture.empty() && !symbols.contains(picture))
            symbols.push_back(picture);
    };
    if (theme["symbols"].has(emblem))
        add(emblem);
    for (const bool wantsMajor : {true, false}) {
        for (const auto& [name, icon] : theme["symbols"].members()) {
            if (name.starts_with('M') == wantsMajor)
                add(name);
        }
    }
    return symbols;
}

void MachinePoster::drawPicture(const std::string& name, float x, float y, float height)
{
    // A symbol as the machine paints it has room round its picture for its shadow.
    const float spread = name.starts_with("symbols/") ? SymbolArt::MARGIN : 1;
    const int side = roundToInt(height * spread * size.height);
    if (const auto picture = Texture::tryFind(SymbolArt::paintingToShrink(name, side))) {
        canvas.draw(pictureAt(*picture, {side, side}), roundToInt(x * size.width) - side / 2,
            roundToInt(y * size.height) - side / 2);
        // Only the poster is kept; the reels that show the picture keep their own copy.
        picture->releasePixels();
    }
}

void MachinePoster::drawReel(const std::string& symbol, float x)
{
    drawPicture(SymbolFrame::textureOf(theme, true), x, 0.85f, 0.2f);
    drawPicture(symbol, x, 0.845f, 0.145f);
}

void MachinePoster::drawTitle()
{
    const List<std::string> lines = intoTwoLines(toUpper(theme["title"].asString()));
    const float lineHeight = size.height * (size.height > size.width ? 0.125f : 0.17f);
    float middle = size.height * 0.05f + lineHeight * (lines.count() == 1 ? 1 : 0.5f);
    for (const std::string& line : lines) {
        drawLine(line, middle, lineHeight);
        middle += lineHeight;
    }
}

void MachinePoster::drawLine(const std::string& line, float middle, float largestSize)
{
    const Shared<Font> font = Font::find("title");
    List<const Glyph*> glyphs;
    float width = 0;
    for (const char32_t character : toUtf32(line)) {
        glyphs.push_back(&font->glyph(toUtf8(std::u32string(1, character))));
        width += glyphs.back()->advance;
    }
    const float fontSize = std::min(largestSize, size.width * TITLE_WIDTH / width);
    const int baseline = roundToInt(middle + font->capHeight() * fontSize / 2);

    // All outlines go first, so that none covers the letter before it.
    for (const bool isOutline : {true, false}) {
        float pen = (size.width - width * fontSize) / 2;
        for (const Glyph* glyph : glyphs) {
            if (glyph->isVisible())
                drawLetter(glyph->typeface.draw(*glyph, fontSize), roundToInt(pen), baseline, isOutline);
            pen += glyph->advance * fontSize;
        }
    }
}

void MachinePoster::drawLetter(GlyphBitmap bitmap, int pen, int baseline, bool isOutline)
{
    if (isOutline)
        bitmap = bitmap.grown(size.width * OUTLINE_WIDTH, 1);
    Image letter(bitmap.width, bitmap.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const Color ink =
            isOutline ? OUTLINE_COLOR : mix(LETTER_TOP, LETTER_BOTTOM, static_cast<float>(y) / bitmap.height);
        for (int x = 0; x < bitmap.width; ++x)
            letter.at(x, y) = Pixel::from(ink.withAlpha(bitmap.at(x, y)[3] / 255.0f));
    }
    canvas.draw(letter, pen + bitmap.left, baseline - bitmap.top);
}

} // namespace casino
