#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// A component with no behaviour, for objects that only carry data.
class SerializedClassHolder : public RuxoCoroutineBehaviour {};

} // namespace casino
