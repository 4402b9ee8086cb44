/*
 * Reads a crossword's board, word scores and letters from the slot outcome at construction, then
 * answers score queries from what it stored.
 */
#include "bonus/outcomes/CrosswordOutcome.h"

#include "platform/base/Format.h"
#include "platform/base/Strings.h"
#include "slots/data/SlotOutcome.h"

namespace casino {

CrosswordOutcome::CrosswordOutcome(const Shared<SlotOutcome>& baseOutcome)
{
    paytableName = baseOutcome->getBonusGamePayTableName();
    board = baseOutcome->getBoard();
    words = baseOutcome->getWords();
    entries.emplace();
    for (const std::string& text : baseOutcome->getPicks()) {
        // front() on an empty string is undefined, so empty picks are skipped. Of a longer text
        // only the first UTF-16 unit is kept.
        if (!text.empty())
            entries->push_back(makeShared<CrosswordPick>(toUtf16(text).front()));
    }
    // Assigned after the loop, when the picks are complete.
    reveals = entries;
}

int64_t CrosswordOutcome::getWordScore(const std::string& theWord) const
{
    // An unknown word is only logged; the map's fallback value is still returned.
    if (!words.contains(theWord))
        logError("No score found for word.");
    return words.valueOr(theWord);
}

int64_t CrosswordOutcome::getTotalCredits() const
{
    int64_t total = 0;
    for (const auto& [word, score] : words)
        total += score;
    // An empty word list ends here too, and the zero is still returned.
    if (total == 0)
        logError("No score total.");
    return total;
}

std::string CrosswordOutcome::ToString() const
{
    std::string scores;
    for (const auto& [word, score] : words)
        scores += formatText("{0}({1}, {2})", scores.empty() ? "" : ", ", word, score);
    return formatText("\npaytableName: {0}\nboard: {1}\nwords: [{2}]\n", paytableName, board, scores);
}

} // namespace casino
