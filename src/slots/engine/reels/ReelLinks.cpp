/*
 * Keeps groups of linked reels that never share a reel, joining two whole groups whenever a link
 * connects them.
 */
#include "slots/engine/reels/ReelLinks.h"

namespace casino {

void ReelLinks::link(const Shared<SlotReel>& first, const Shared<SlotReel>& second)
{
    if (!first || !second)
        return;

    List<Shared<SlotReel>> joined = groupOf(first);
    if (joined.contains(second))
        return;
    joined.append(groupOf(second));

    // As no reel is in two groups, a group's first reel tells whether the whole group has gone
    // into `joined`.
    std::erase_if(groups, [&](const auto& group) { return joined.contains(group.front()); });
    groups.push_back(joined);
}

void ReelLinks::merge(const ReelLinks& other)
{
    for (const auto& group : other.groups) {
        for (const auto& reel : group)
            link(group.front(), reel);
    }
}

List<Shared<SlotReel>> ReelLinks::groupOf(const Shared<SlotReel>& reel) const
{
    for (const auto& group : groups) {
        if (group.contains(reel))
            return group;
    }
    return {reel};
}

} // namespace casino
