#pragma once

#include "platform/base/List.h"

#include <string>

namespace platform {

/// Opens addresses in the user's browser, mail program or store.
class ExternalLinks {
public:
    /// Refuses, with a warning, anything but a web, mail or store address.
    static bool open(const std::string& address);

    /// Every address that was accepted, oldest first.
    static const List<std::string>& opened();

    /// Off until the windowed game switches it on, so that tests and tools never start a browser.
    static void setLaunchesPrograms(bool launches);

    static void reset();
};

} // namespace platform
