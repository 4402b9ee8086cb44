#pragma once

#include "core/Prelude.h"

namespace casino {

/// The crash reporter.
class Crittercism {
public:
    // TODO(crash reports): pass these on. Until then these members answer as an inactive feature would.
    static void LeaveBreadcrumb(const std::string& breadcrumb) {}
    static void BeginTransaction(const std::string& name) {}
    static void EndTransaction(const std::string& name) {}
    static void FailTransaction(const std::string& name) {}
};

} // namespace casino
