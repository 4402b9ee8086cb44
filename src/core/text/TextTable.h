#pragma once

#include <string>
#include <string_view>

namespace casino {

/// The localised texts and the player's language, for core's own texts. The table itself comes with the global data
/// and is Localize's, which answers these as the program starts; unanswered, a key shows no text and the language is
/// English.
struct TextTable {
    static inline std::string (*textOf)(std::string_view key) = nullptr;
    static inline std::string (*languageOf)() = nullptr;

    /// Localize::text(key).
    static std::string text(std::string_view key) { return textOf ? textOf(key) : std::string(); }
    /// Localize::language(), such as "english".
    static std::string language() { return languageOf ? languageOf() : "english"; }
};

} // namespace casino
