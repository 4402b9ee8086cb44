#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Destroys its object on a family of graphics hardware that cannot draw it.
class BadGraphicalProcessingUnitSeppuku : public Component {
private:
    void onCreate() override;
};

} // namespace casino
