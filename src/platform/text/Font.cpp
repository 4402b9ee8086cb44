/*
 * Keeps one shared font per requested name, made on first request and held in a single table until
 * shutdown. A name becomes a path through the "fonts" data, and the typeface behind it is opened
 * only once a glyph or measure is asked for. Glyph requests go to the font's own typeface or its
 * replacement's first, then to the fallback and emoji fonts.
 */
#include "platform/text/Font.h"

#include "platform/base/DataNode.h"
#include "platform/base/Log.h"
#include "platform/base/OrderedMap.h"
#include "platform/storage/Resources.h"
#include "platform/templates/FieldSource.h"
#include "platform/text/Characters.h"
#include "platform/text/Typeface.h"

namespace platform {

namespace {

constexpr std::string_view standardName = "heading";
constexpr std::string_view fallbackName = "fallback";
constexpr std::string_view emojiName = "emoji";

OrderedMap<std::string, Shared<Font>> loadedFonts;

void forgetFonts()
{
    loadedFonts.clear();
}
REGISTER_SHUTDOWN(forgetFonts);

/// Empty for a name that the table lacks.
std::string pathOf(std::string_view name)
{
    const Shared<const DataNode> table = Resources::data("fonts");
    // An alias is followed one step only: its target is looked up among the files, not among the
    // aliases again.
    return table ? table->get("files")[table->get("aliases")[name].asString(name)].asString() : "";
}

/// For the fonts that all text relies on. If one is missing, its typeface reports that and draws boxes.
Shared<Font> required(std::string_view name)
{
    if (const Shared<Font> font = Font::tryFind(name))
        return font;
    // The name doubles as the path here. Storing the font means later lookups of this name
    // succeed, although the table has no file for it.
    return loadedFonts.set(name, makeShared<Font>(std::string(name), std::string(name)));
}

} // namespace

Font::Font(std::string name, std::string path)
    : m_name(std::move(name))
    , m_path(std::move(path))
{
}

Shared<Font> Font::tryFind(std::string_view name)
{
    if (const Shared<Font>* known = loadedFonts.find(name))
        return *known;
    const std::string path = pathOf(name);
    // Unknown names are not stored, so each request for one reads the table again. The key is the
    // requested name, so an alias and its target get separate fonts.
    return path.empty() ? nullptr : loadedFonts.set(name, makeShared<Font>(std::string(name), path));
}

Shared<Font> Font::find(std::string_view name)
{
    if (const Shared<Font> font = tryFind(name))
        return font;
    logError("There is no font named \"" + std::string(name) + "\"");
    return standard();
}

Shared<Font> Font::standard()
{
    return required(standardName);
}

Shared<Font> Font::fromData(const FieldSource& source)
{
    const Shared<Font> font = tryFind(source.asString());
    if (!font)
        source.fail("unknown font \"" + source.asString() + "\"");
    return font;
}

Typeface& Font::typeface()
{
    // A font set as its own replacement uses its own file; without the second test this would call
    // itself forever.
    if (replacement && replacement != this)
        return replacement->typeface();
    if (!m_typeface)
        m_typeface = &Typeface::open(m_path);
    return *m_typeface;
}

const Glyph& Font::glyph(std::string_view character)
{
    Typeface& own = typeface();
    const char32_t codePoint = Characters::firstCodePoint(character);
    const bool isEmoji = character.size() > 1 && Characters::isEmoji(character);
    // Characters up to 0x7F stay with the own typeface even if it lacks them, so plain text never
    // searches other fonts.
    if (!isEmoji && (codePoint <= 0x7F || own.provides(codePoint)))
        return own.glyph(character);

    for (const std::string_view name : {isEmoji ? emojiName : fallbackName, isEmoji ? fallbackName : emojiName}) {
        Typeface& other = required(name)->typeface();
        if (other.provides(codePoint))
            return other.glyph(character);
    }
    // No font provides the character, so the own typeface decides what to draw for it.
    return own.glyph(character);
}

float Font::capHeight()
{
    return typeface().capHeight();
}

} // namespace platform
