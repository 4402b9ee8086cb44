#pragma once

#include <string>

namespace casino {

/// The trail of steps that a crash report carries, for core's own steps. The crash reporter's Crittercism keeps it and
/// defines this (sdk/analytics/Crittercism.cpp), so a program without it does not link.
struct Breadcrumbs {
    /// Crittercism::LeaveBreadcrumb(breadcrumb).
    static void leave(const std::string& breadcrumb);
};

} // namespace casino
