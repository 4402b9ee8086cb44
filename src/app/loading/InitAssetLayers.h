#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Gives a loaded asset the layer of its root throughout, and then removes itself.
class InitAssetLayers : public RuxoCoroutineBehaviour {
protected:
    void onStart() override;
};

} // namespace casino
