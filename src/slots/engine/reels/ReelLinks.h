#pragma once

#include "core/Prelude.h"

namespace casino {

class SlotReel;

/// Groups of reels that are linked to one another.
class ReelLinks {
public:
    /// Joins the groups of both reels. A missing reel links nothing.
    void link(const Shared<SlotReel>& first, const Shared<SlotReel>& second);
    void merge(const ReelLinks& other);
    void clear() { groups.clear(); }

    /// The reel's group, which is the reel alone if it has no links.
    List<Shared<SlotReel>> groupOf(const Shared<SlotReel>& reel) const;

private:
    List<List<Shared<SlotReel>>> groups;
};

} // namespace casino
