#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// A mark that a machine's template can carry. It does nothing, and is no feature module.
class IgnoreMagicReelStopTimingModule : public Component {};

} // namespace casino
