#pragma once

#include "core/Prelude.h"

namespace casino {

/// A text with its links taken out of their tags.
struct LinkMarkup {
    struct Link {
        std::string text;
        std::string action;
    };

    static constexpr std::string_view LINK_END = "</link>";

    /// A link that is never closed stays as it is written, and one without the attribute has no action.
    static LinkMarkup parse(std::string_view markup, std::string_view linkStart, std::string_view actionStart);

    std::string plainText;
    List<Link> links;
};

} // namespace casino
