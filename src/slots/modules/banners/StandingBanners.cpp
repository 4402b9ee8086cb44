/*
 * Looks after a list of banner animators indexed by reel, and reports a missing entry or a wrong
 * count to the error log.
 */
#include "slots/modules/banners/StandingBanners.h"

#include "platform/animation/Animator.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "slots/data/mutations/StandardMutation.h"

namespace casino {

bool StandingBanners::hasEntry(const List<Ref<Animator>>& banners, int reel)
{
    // Only the index is tested: an entry that exists but is null also answers true.
    if (banners.hasIndex(reel))
        return true;
    List<std::string> names;
    for (const Ref<Animator>& banner : banners)
        names.push_back(banner ? banner->sceneObject()->name() : "null");
    logError("Trying to get banner at " + std::to_string(reel) + " in" + "[" + join(names, ", ") + "].");
    return false;
}

void StandingBanners::checkShowing(
    const List<Ref<Animator>>& banners, const std::string& finalState, const Shared<StandardMutation>& presented)
{
    if (!presented)
        return;
    int showing = 0;
    // A null animator counts as not showing, so two banners in the final state against three named
    // reels log an error.
    for (const Ref<Animator>& banner : banners)
        showing += banner && banner->isInState(finalState) ? 1 : 0;
    if (presented->reels.count() != showing) {
        logError("We only have " + std::to_string(showing) + " wilds showing but we should have "
            + std::to_string(presented->reels.count()));
    }
}

} // namespace casino
