#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Sets the stretch on its object to fill its area in the proportions of the texture, and then removes itself.
class UIStretchAdjuster : public Component {
protected:
    void onStart() override;
};

} // namespace casino
