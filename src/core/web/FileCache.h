#pragma once

#include "core/Prelude.h"

namespace casino {

/// Names the folder for files that the system may clear at any time.
class FileCache {
public:
    /// Ends with "/", or is empty when the device has no such folder.
    static std::string path();
};

} // namespace casino
