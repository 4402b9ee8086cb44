#pragma once

#include "platform/base/List.h"

#include <map>
#include <string>
#include <string_view>

namespace platform {

class DataNode;

/// Writes a name given as a file is named, in lower-case words joined by '_', in the words that a person writes:
/// "bombing_target" is "bombing target". A word with no vowel (a, e, i, o, u or y) is no English word but an
/// abbreviation or a single letter, and is written in capitals: "tnt_crate" is "TNT crate", "t_block" "T block".
/// Beyond that, the words that a file's name writes otherwise than a person would are the caller's to give, as a
/// table of runs of words and how each is written.
class NameWords {
public:
    NameWords() = default;
    /// From {"written": {"run of words": "as written"}, "before_a_word": {"word": "as written"}}, the words of a run
    /// parted by spaces. A run is written so wherever it stands, the longest first where runs begin alike; a word of
    /// "before_a_word" only where another word follows it, as an owner stands before what it owns ("cupid's bow",
    /// but "cupid" alone).
    explicit NameWords(const DataNode& table);

    std::string wordsOf(std::string_view name) const;

private:
    struct Run {
        List<std::string> words;
        std::string written;
    };
    /// The longest runs first.
    List<Run> runs;
    std::map<std::string, std::string, std::less<>> beforeAWord;
};

} // namespace platform
