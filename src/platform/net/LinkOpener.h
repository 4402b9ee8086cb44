#pragma once

#include <string>

namespace platform {

/// Hands an address to the desktop's own opener, which picks the browser or mail program. Where the machine has none,
/// that is a fact of the machine rather than of a link, so it is told once, and only to a verbose log.
class LinkOpener {
public:
    /// False where no opener could be started. The address goes to it as it is: `ExternalLinks` checks it first.
    static bool open(const std::string& address);
    /// Whether the machine has an opener on its search path, which is all that open() needs.
    static bool isAvailable();

    static void reset();
};

} // namespace platform
