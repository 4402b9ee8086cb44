#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Widens or narrows the sprites below it with the main camera's aspect.
class ChildSizeAdjuster : public Component {
protected:
    void onStart() override;
};

} // namespace casino
