#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// A mark that templates can put on an object. It does nothing.
class ParentCameraFinder : public Component {};

} // namespace casino
