#pragma once

#include "platform/base/List.h"

#include <string>

namespace casino {

/// The environment for a test that runs one test of this very program again in a process of its own: this one's, with
/// `extra` before it, less the test runner's division of the tests among processes. A child that kept it would run
/// its one test only where the test fell to the parent's share, and elsewhere nothing at all.
platform::List<std::string> childRunEnvironment(const platform::List<std::string>& extra);

} // namespace casino
