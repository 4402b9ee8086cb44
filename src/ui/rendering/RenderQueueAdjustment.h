#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Draws the renderer on its object earlier or later than its material would.
class RenderQueueAdjustment : public Component {
public:
    static void describe(Description<RenderQueueAdjustment>& type);

    int queueAdjustment = 0;

protected:
    void onStart() override;
};

} // namespace casino
