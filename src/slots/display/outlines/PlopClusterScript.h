#pragma once

#include "platform/math/Color.h"
#include "slots/display/outlines/ClusterScript.h"

namespace casino {

class ReelGame;

/// The cluster outline of a plop game, which fades it in and out itself around its steps.
class PlopClusterScript : public ClusterScript {
public:
    Routine show(float, float) override { return {}; }
    Routine hide() override { return {}; }
    void init(const Positions& positions, Color color, const Ref<ReelGame>& gameInstance, int clusterIndex) override;
    Routine specialShow(float seconds, float delay, float zOffset);

    /// Destroys the outline once it has faded.
    Routine specialHide(float seconds);
};

} // namespace casino
