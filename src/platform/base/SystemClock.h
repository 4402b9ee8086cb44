#pragma once

#include "platform/base/DateTime.h"

// The machine's real clocks, for threads and the stand-in. The game asks `Time`, which tests can replace.
namespace platform {

/// The present moment in UTC.
DateTime systemNow();

/// Seconds since some fixed moment. It never goes back.
double monotonicSeconds();

} // namespace platform
