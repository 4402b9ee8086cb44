/*
 * Holds the translated texts and the current language, and turns keys into finished text. The
 * global data reader fills the table through populateAll(); until then text() gives almost
 * nothing. After that a key is looked up, the player's name and the arguments are filled in, and
 * the letter case is changed last. The table, the language and isPopulated are static state shared
 * by all callers, and the game reset clears them together.
 */
#include "media/text/Localize.h"

#include "core/data/GlobalDataReaders.h"
#include "core/json/JSON.h"
#include "core/text/TextTable.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Strings.h"
#include "sdk/logging/CustomLog.h"
#include "services/identity/PlayerIdentity.h"
#include "services/identity/SocialMember.h"

namespace casino {

namespace {

constexpr std::string_view english = "english";
constexpr std::string_view turkish = "turkish";
constexpr std::string_view playerPlaceholder = "{player}";
constexpr const char* namelessPlayerKey = "high_roller";
/// What the login data gives as the first name of a player who has none.
constexpr std::string_view missingFirstName = "Blank";

OrderedMap<std::string, std::string> translations;
std::string currentLanguage(english);

// A missing key is returned as the text itself, so the gap shows on screen as well as in the log.
std::string lookUp(std::string_view key)
{
    if (const std::string* found = translations.find(key))
        return *found;
    logWarning("Localization key not found: " + std::string(key));
    // The spaces let a long key break across lines.
    return replaceAll(key, Localize::DELIMITER, std::string(Localize::DELIMITER) + " ");
}

std::string playerName()
{
    // The member may not be there yet, so a null one is treated like a player without a name.
    const Shared<SocialMember> member = PlayerIdentity::instance()->socialMember;
    if (member && !member->firstName.empty() && member->firstName != missingFirstName)
        return member->firstName;
    // Looked up without filling in the name again, in case the stand-in for the name asks for the name.
    return Localize::isPopulated ? replaceAll(lookUp(namelessPlayerKey), playerPlaceholder, "") : "";
}

std::string fillIn(const std::string& pattern, const Localize::Arguments& args)
{
    // Without arguments the pattern is not run through the formatter, so braces such as "{0}" stay
    // as they are.
    if (args.empty())
        return Localize::filterSpecialWords(pattern);

    // Players choose their names, so braces in one must not act as placeholders.
    const std::string name = containsText(pattern, playerPlaceholder) ? playerName() : "";
    // A player called "a{0}" goes in as "a{{0}}", and the formatter turns that back into "a{0}".
    const std::string literalName = replaceAll(replaceAll(name, "{", "{{"), "}", "}}");
    try {
        return formatTextList(replaceAll(pattern, playerPlaceholder, literalName), args);
    } catch (const Fault&) {
        // Uses the plain name, since no formatter will undo the doubled braces here. A bad pattern
        // thus shows up as text instead of stopping the caller.
        return "Error Formatting: " + replaceAll(pattern, playerPlaceholder, name);
    }
}

std::string capitalize(std::string_view word)
{
    if (word.empty())
        return {};
    // The first letter may take several bytes in UTF-8, as in "élan", so it is cut off by its
    // measured length and not by one byte.
    size_t firstLength = 0;
    nextCodePoint(word, firstLength);
    return Localize::toUpper(word.substr(0, firstLength)) + Localize::toLower(word.substr(firstLength));
}

/// Takes part in the game reset for Localize.
struct LocalizeIResetGame {
    static void resetStaticClassData() { Localize::resetStaticClassData(); }
};

} // namespace

REGISTER_RESET(LocalizeIResetGame);

// A null pointer becomes an empty key, which text() and keyExists() handle; a std::string must not
// be built from null.
Localize::Key::Key(const char* key)
{
    if (key)
        emplace(key);
}

Localize::Key::Key(std::string_view key)
    : optional(key)
{
}

Localize::Key::Key(const std::string& key)
    : optional(key)
{
}

Localize::Key::Key(const std::optional<std::string>& key)
    : optional(key)
{
}

const std::string& Localize::language()
{
    return currentLanguage;
}

void Localize::setLanguage(std::string_view language)
{
    static const List<std::string_view> known = {
        "dutch", english, "french", "german", "portuguese", "spanish", turkish};
    // The match is exact, so "French" with a capital falls back to English.
    currentLanguage = known.contains(language) ? language : english;
    CustomLog::Log::log("Set language to: " + currentLanguage);
}

void Localize::populateAll(const List<Shared<JSON>>& data)
{
    for (const Shared<JSON>& entry : data)
        addText(entry->getString("key", ""), entry->getString("contents", ""));
    // Set after the loop, even for an empty list. addText() alone does not set it, so texts added
    // that way stay hidden from text() until this runs.
    isPopulated = true;
}

void Localize::addText(const std::string& key, std::string_view value)
{
    // The data spells a line break as a backslash followed by an n; both characters are replaced
    // by one real line break.
    translations.set(key, replaceAll(value, "\\n", "\n"));
}

bool Localize::keyExists(Key textKey)
{
    return textKey && translations.contains(*textKey);
}

void Localize::resetStaticClassData()
{
    translations.clear();
    // Must go with the clearing above: if it stayed true, text() would show raw keys in place of
    // an empty string.
    isPopulated = false;
    setLanguage(english);
}

std::string Localize::text(Key textKey, bool doUpperCase, bool doLowerCase, bool doTitleCase, const Arguments& args)
{
    // The dialog about a missing connection needs its button before any text has come.
    if (!isPopulated)
        return textKey && *textKey == "ok" ? "OK" : "";
    if (!textKey) {
        logWarning("Localization key was null.");
        return {};
    }
    // A blank key is returned unchanged and without a warning, which lets callers pass spaces or
    // an empty string on purpose.
    if (isBlank(*textKey))
        return std::string(*textKey);

    const std::string result = fillIn(lookUp(*textKey), args);
    // The case is changed after filling in, so names and arguments change too. If several flags
    // are set, upper case wins over lower, and lower over title.
    if (doUpperCase)
        return toUpper(result);
    if (doLowerCase)
        return toLower(result);
    return doTitleCase ? toTitle(result) : result;
}

// The alternative is returned as it is, so a name placeholder in it is not filled in.
std::string Localize::textOr(Key textKey, std::string_view alternative)
{
    return keyExists(textKey) ? text(textKey) : std::string(alternative);
}

std::string Localize::textOrUpper(Key textKey, std::string_view alternative)
{
    return keyExists(textKey) ? textUpper(textKey) : toUpper(alternative);
}

std::string Localize::getGameName(bool longForm)
{
    return textOr(longForm ? "game_name_jxt" : "game_name_simple_jxt", "Jax Trelle");
}

std::string Localize::toUpper(std::string_view text)
{
    // Turkish pairs i with İ and ı with I, unlike the usual rule. Those letters are swapped first,
    // and the general conversion does the rest: "kırmızı biber" becomes "KIRMIZI BİBER".
    if (currentLanguage == turkish)
        return platform::toUpper(replaceAll(replaceAll(text, "i", "İ"), "ı", "I"));
    return platform::toUpper(text);
}

std::string Localize::toLower(std::string_view text)
{
    if (currentLanguage == turkish)
        return platform::toLower(replaceAll(replaceAll(text, "İ", "i"), "I", "ı"));
    return platform::toLower(text);
}

// Works line by line so that line breaks survive: "bIG wIN\nfREE sPINS" becomes "Big Win\nFree
// Spins".
std::string Localize::toTitle(std::string_view text)
{
    std::string result;
    for (const std::string& line : split(text, '\n')) {
        if (!result.empty())
            result += '\n';
        for (const std::string& word : split(line, ' ')) {
            // No space goes in front of the first word of a line.
            if (!result.empty() && result.back() != '\n')
                result += ' ';
            result += capitalize(word);
        }
    }
    return result;
}

std::string Localize::filterSpecialWords(std::string_view input)
{
    // The name is fetched only if the placeholder occurs, which spares other texts the lookup and
    // its possible warning.
    return containsText(input, playerPlaceholder) ? replaceAll(input, playerPlaceholder, playerName())
                                                  : std::string(input);
}

namespace {

void readMessages(const Shared<JSON>& data)
{
    Localize::populateAll(data->getJsonArray("messages"));
}

} // namespace

REGISTER_GLOBAL_DATA_READER("Localize", readMessages);

// Defines the functions that the core's TextTable declares, so core code can get texts without
// including Localize.
std::string TextTable::text(std::string_view key)
{
    return Localize::text(key);
}

std::string TextTable::language()
{
    return Localize::language();
}

} // namespace casino
