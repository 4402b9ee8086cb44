/*
 * Rewrites an underscore-separated name as readable words. The constructor loads two tables, and
 * wordsOf walks the name from left to right, trying the runs of words first, then the word that
 * changes before another, then the capitals for words without vowels. With empty tables only the
 * last rule has an effect.
 */
#include "platform/base/NameWords.h"

#include "platform/base/DataNode.h"
#include "platform/base/Strings.h"

#include <algorithm>

namespace platform {

NameWords::NameWords(const DataNode& table)
{
    for (const auto& [run, written] : table["written"].members())
        runs.push_back({split(run, ' ', EmptyParts::Drop), written.asString()});
    std::ranges::stable_sort(runs, std::greater<>(), [](const Run& run) { return run.words.count(); });
    for (const auto& [word, written] : table["before_a_word"].members())
        beforeAWord.emplace(word, written.asString());
}

std::string NameWords::wordsOf(std::string_view name) const
{
    const List<std::string> words = split(name, '_', EmptyParts::Drop);
    List<std::string> told;
    for (int at = 0; at < words.count();) {
        const auto run = std::ranges::find_if(runs, [&](const Run& entry) {
            // An empty run would match anywhere without moving the position forward, and the loop
            // would never end. The length test keeps the comparison inside the name.
            return !entry.words.empty() && at + entry.words.count() <= words.count()
                && std::equal(entry.words.begin(), entry.words.end(), words.begin() + at);
        });
        if (run != runs.end()) {
            told.push_back(run->written);
            at += run->words.count();
            continue;
        }
        const std::string& word = words[at];
        if (const auto owner = beforeAWord.find(word); owner != beforeAWord.end() && at + 1 < words.count())
            told.push_back(owner->second);
        else if (word.find_first_of("aeiouyAEIOUY") == std::string::npos)
            told.push_back(toUpper(word));
        else
            told.push_back(word);
        ++at;
    }
    return join(told, " ");
}

} // namespace platform
