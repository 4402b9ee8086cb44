#pragma once

#include "platform/math/Color.h"
#include "slots/display/outlines/OutcomeDisplayScript.h"
#include "slots/engine/setup/ReelSetup.h"

namespace casino {

class ReelGame;

/// Draws a pay box over every cell of one layer of a machine that is being laid out.
class EditorPayBoxScript : public OutcomeDisplayScript {
public:
    virtual void init(Color color, const Ref<ReelGame>& gameInstance, const ReelSetup::LayerInformation& layer);

    ReelSetup::LayerInformation targetLayer;
};

} // namespace casino
