#pragma once

#include "platform/base/List.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct RegexMatch {
    /// Where the match starts, in bytes.
    int position = 0;
    /// The whole match, then each bracketed group.
    List<std::string> groups;

    const std::string& text() const { return groups[0]; }
};

/// A regular expression in ECMAScript syntax, over bytes. Matching recurses, so keep it to short texts: one of more
/// than `maxTextSize` bytes throws a Fault, as does a malformed pattern.
class Regex {
public:
    enum class Case { Exact, Ignore };
    static constexpr std::size_t maxTextSize = 512;

    explicit Regex(std::string_view pattern, Case letterCase = Case::Exact);

    /// Whether it matches anywhere in the text.
    bool isMatch(std::string_view text) const;
    std::optional<RegexMatch> match(std::string_view text) const;
    List<RegexMatch> matches(std::string_view text) const;
    /// Replaces every match. "$1" in the replacement stands for the first group.
    std::string replace(std::string_view text, std::string_view replacement) const;
    /// The stretches between the matches.
    List<std::string> split(std::string_view text) const;

    /// A pattern that matches just this text.
    static std::string escape(std::string_view text);

private:
    struct Compiled;
    std::shared_ptr<const Compiled> compiled;
};

} // namespace platform
