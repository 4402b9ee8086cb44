#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Keeps its object when another scene is loaded.
class StayForever : public Component {
protected:
    void onCreate() override;
};

} // namespace casino
