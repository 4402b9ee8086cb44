/*
 * Edits the front outcome as JSON text: cuts out the old mutations, puts the new ones first, and
 * parses the result into a fresh outcome that takes its place.
 */
#include "tests/support/FreeSpinRewrites.h"

#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/json/JSON.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"

#include <gtest/gtest.h>

namespace casino {

void rewriteNextMutations(const Ref<FreeSpinGame>& game, const std::string& mutations)
{
    const Shared<FreeSpinsOutcome>& outcomes = game->outcomes();
    // A failure returns from this function only; the caller runs on.
    ASSERT_TRUE(outcomes && outcomes->entryCount() > 0);
    std::string text = outcomes->entries->front()->getJsonObject()->toString();
    const std::size_t key = text.find("\"mutations\"");
    if (key != std::string::npos) {
        std::size_t end = text.find('[', key);
        // Over [[1],[2]] the depth goes 1, 2, 1, 2, 1, 0, so end stops at the outermost closing
        // bracket.
        for (int depth = 0; end < text.size(); ++end) {
            depth += text[end] == '[' ? 1 : text[end] == ']' ? -1 : 0;
            if (depth == 0)
                break;
        }
        std::size_t start = key;
        std::size_t after = end + 1;
        // Take a comma with it, on whichever side it stands.
        if (after < text.size() && text[after] == ',')
            ++after;
        else if (start > 0 && text[start - 1] == ',')
            --start;
        text.erase(start, after - start);
    }
    // Text of two characters is the empty {}, where a comma would have no member to part.
    if (!mutations.empty())
        text.insert(1, "\"mutations\":" + mutations + (text.size() > 2 ? "," : ""));
    outcomes->entries->front() = makeShared<SlotOutcome>(JSON::parse(text));
}

} // namespace casino
