#pragma once

#include <string>
#include <string_view>

namespace casino {

/// The localised texts and the player's language, for core's own texts. The table itself comes with the global data
/// and is Localize's, which defines these (media/text/Localize.cpp), so a program without it does not link.
struct TextTable {
    /// Localize::text(key).
    static std::string text(std::string_view key);
    /// Localize::language(), such as "english".
    static std::string language();
};

} // namespace casino
