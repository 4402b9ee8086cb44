#pragma once

#include "core/Prelude.h"
#include "platform/base/Format.h"

namespace casino {

class JSON;

/// The table of localised texts that comes with the global data, and the casing rules of the player's language.
class Localize {
public:
    /// A text's key, which may be missing altogether. It lasts only for the call.
    class Key : public std::optional<std::string_view> {
    public:
        Key(std::nullptr_t) {}
        Key(const char* key);
        Key(std::string_view key);
        Key(const std::string& key);
        Key(const std::optional<std::string>& key);
    };
    using Arguments = List<FormatArgument>;

    static constexpr std::string_view DELIMITER = "_";

    static const std::string& language();
    /// A language that we have no texts for becomes English.
    static void setLanguage(std::string_view language);

    static void populateAll(const List<Shared<JSON>>& data);
    static void addText(const std::string& key, std::string_view value);
    static bool keyExists(Key textKey);
    static void resetStaticClassData();

    /// The key's text, with the player's name and the arguments put in. An unknown key logs a warning and shows itself.
    static std::string text(Key textKey, bool doUpperCase, bool doLowerCase, bool doTitleCase, const Arguments& args);

    template <typename... Args>
        requires(std::is_constructible_v<FormatArgument, const Args&> && ...)
    static std::string text(Key textKey, const Args&... args)
    {
        return text(textKey, false, false, false, Arguments{FormatArgument(args)...});
    }

    template <typename... Args>
    static std::string textUpper(Key textKey, const Args&... args)
    {
        return text(textKey, true, false, false, Arguments{FormatArgument(args)...});
    }

    template <typename... Args>
    static std::string textLower(Key textKey, const Args&... args)
    {
        return text(textKey, false, true, false, Arguments{FormatArgument(args)...});
    }

    template <typename... Args>
    static std::string textTitle(Key textKey, const Args&... args)
    {
        return text(textKey, false, false, true, Arguments{FormatArgument(args)...});
    }

    static std::string textOr(Key textKey, std::string_view alternative);
    static std::string textOrUpper(Key textKey, std::string_view alternative);
    static std::string getGameName(bool longForm);

    static std::string toUpper(std::string_view text);
    static std::string toLower(std::string_view text);
    static std::string toTitle(std::string_view text);
    /// Puts the player's first name in for "{player}".
    static std::string filterSpecialWords(std::string_view input);

    static inline bool isPopulated = false;
};

} // namespace casino
