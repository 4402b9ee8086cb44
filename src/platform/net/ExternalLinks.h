#pragma once

#include "platform/base/List.h"

#include <string>

namespace platform {

/// Opens addresses in the user's browser, mail program or store. Without a window they are only recorded.
class ExternalLinks {
public:
    /// Refuses, with a warning, anything but a web, mail or store address.
    static bool open(const std::string& address);
    /// Whether a web address given to open() can reach a browser: not on a machine without a desktop opener.
    static bool canOpenWebPages();

    /// Every address that was accepted, oldest first.
    static const List<std::string>& opened();

    static void reset();
};

} // namespace platform
