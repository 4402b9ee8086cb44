#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/math/Color.h"
#include "slots/display/outlines/OutcomeDisplayScript.h"

namespace casino {

class ReelGame;

/// Frames every winning symbol of one cluster win.
class ClusterScript : public OutcomeDisplayScript {
public:
    /// Reel index to one number for each row, from the bottom: the height of the winning symbol whose top is there, or
    /// 0.
    using Positions = OrderedMap<int, List<int>>;

    virtual void init(const Positions& positions, Color color, const Ref<ReelGame>& gameInstance, int clusterIndex);

protected:
    /// Leaves the outline invisible. False without a game.
    bool build(const Positions& positions, Color color, const Ref<ReelGame>& gameInstance, int clusterIndex);
};

} // namespace casino
