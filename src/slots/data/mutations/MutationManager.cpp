/*
 * Turns the mutations of a server outcome into typed records and keeps them for lookup. A record
 * is built in full while the outcome is read, and building one can already change the reels of the
 * active game, so the outcome must be set once that game and its engine exist.
 */
#include "slots/data/mutations/MutationManager.h"

#include "core/json/JSON.h"
#include "slots/data/mutations/PaperFoldMutation.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/data/mutations/WordMutation.h"

namespace casino {

namespace {

// A type without a class of its own, even an empty one, becomes a StandardMutation.
Shared<MutationBase> createMutation(const Shared<JSON>& data)
{
    const std::string type = data->getString("type", "");
    if (type == "multi_reel_paper_fold_wild_transfer")
        return makeShared<PaperFoldMutation>(data);
    if (type == "word_freespin")
        return makeShared<WordMutation>(data);
    return makeShared<StandardMutation>(data);
}

} // namespace

MutationManager::MutationManager(bool isLingering)
    : isLingering(isLingering)
{
}

void MutationManager::setMutationsFromOutcome(const Shared<JSON>& outcomeJson, bool inReevaluation)
{
    // Cleared even when lingering, so an old mutation that is kept can't mark a new outcome as
    // ready.
    isPreSpinReady = false;
    if (!isLingering)
        mutations.clear();

    for (const auto& data : outcomeJson->getJsonArray(inReevaluation ? "reevaluations" : "mutations")) {
        if (!data)
            continue;
        mutations.push_back(createMutation(data));
        if (const auto standard = mutations.back().as<StandardMutation>(); standard && standard->isPreEndMutation)
            isPreSpinReady = true;
    }
}

List<Shared<StandardMutation>> MutationManager::standardMutations(const std::string& type) const
{
    List<Shared<StandardMutation>> found;
    for (const auto& mutation : mutations) {
        const auto standard = mutation.as<StandardMutation>();
        if (standard && (type.empty() || standard->type == type))
            found.push_back(standard);
    }
    return found;
}

Shared<StandardMutation> MutationManager::firstStandardMutation() const
{
    // Only the front is tried: a standard mutation behind a word mutation isn't found here.
    return mutations.empty() ? nullptr : mutations.front().as<StandardMutation>();
}

} // namespace casino
