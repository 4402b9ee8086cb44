#pragma once

#include <string>

namespace casino {

/// The trail of steps that a crash report carries, for core's own steps. The crash reporter's Crittercism keeps it and
/// answers this as the program starts; unanswered, a step is dropped.
struct Breadcrumbs {
    static inline void (*leaveOf)(const std::string& breadcrumb) = nullptr;

    /// Crittercism::LeaveBreadcrumb(breadcrumb).
    static void leave(const std::string& breadcrumb)
    {
        if (leaveOf)
            leaveOf(breadcrumb);
    }
};

} // namespace casino
