#pragma once

#include "core/Prelude.h"
#include "core/routines/RuxoCoroutineBehaviour.h"
#include "platform/math/Color.h"

namespace casino {

class ReelGame;

/// Draws the pay boxes of a machine that is being laid out.
class EditorPayBoxScript : public RuxoCoroutineBehaviour {
public:
    // TODO(win display): draw the boxes.
    void init(Color color, const Ref<ReelGame>& gameInstance, int targetLayer) {}
};

} // namespace casino
