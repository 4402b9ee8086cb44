/*
 * Flattens a whole-reel mutation, plain or grouped, into one ordered list of stops.
 */
#include "slots/modules/banners/WildReelWalk.h"

#include "slots/data/mutations/StandardMutation.h"

#include <algorithm>

namespace casino {

bool WildReelWalk::isGrouped(const StandardMutation& mutation)
{
    return mutation.type == GROUPED_TYPE;
}

List<WildReelWalk::Stop> WildReelWalk::of(const Shared<StandardMutation>& mutation)
{
    List<Stop> stops;
    if (!mutation)
        return stops;
    if (!isGrouped(*mutation)) {
        for (const int reel : mutation->reels)
            stops.push_back({reel, mutation->symbol, 0, false});
    } else {
        // Groups and symbols pair up by index and the shorter list decides: three groups with two
        // symbols give stops for groups 0 and 1 only.
        const int groups = std::min(mutation->mutatedReels.count(), mutation->mutatedSymbols.count());
        for (int group = 0; group < groups; ++group) {
            for (const int reel : mutation->mutatedReels[group])
                stops.push_back({reel, mutation->mutatedSymbols[group], group, false});
        }
    }
    // Marked after gathering, because the last group may be empty and the final stop then belongs
    // to an earlier one.
    if (!stops.empty())
        stops.back().isLast = true;
    return stops;
}

bool WildReelWalk::contains(const List<Stop>& stops, int reel)
{
    return std::ranges::any_of(stops, [reel](const Stop& stop) { return stop.reel == reel; });
}

} // namespace casino
