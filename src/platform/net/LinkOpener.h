#pragma once

#include <optional>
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
    /// Folders, colon-separated, to look for the opener in instead of the environment's PATH; none goes back to PATH.
    /// Tests use it to stand in a machine with or without an opener, which they could not do by changing PATH while
    /// the game's other threads read the environment.
    static void lookAlong(std::optional<std::string> folders);

    static void reset();
};

} // namespace platform
