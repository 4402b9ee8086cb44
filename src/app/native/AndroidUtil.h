#pragma once

#include "core/Prelude.h"

namespace casino {

/// The device's back button and home screen.
class AndroidUtil {
public:
    // TODO(native bridges): the back button itself, and the calls into the device.
    static inline bool isBackEnabled = true;
};

} // namespace casino
