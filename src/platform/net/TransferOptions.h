#pragma once

#include "platform/base/List.h"

#include <string>
#include <utility>

namespace platform {

/// How a transfer departs from the usual, for a client that runs the exchange's rules itself. Each is off by default.
struct TransferOptions {
    /// Redirects come back as answers, for the caller to follow or not.
    bool keepRedirects = false;
    /// The answer's headers are kept also as they came: names as written, in order, repeats included.
    bool receivedHeaders = false;
    /// Seconds without traffic after which the transfer fails; 0 keeps the usual limit.
    int stallSeconds = 0;
    /// Cookies go into one store for the whole process, and are sent where they belong.
    bool sharedCookies = false;
    /// A request with no body goes without a "Content-Length".
    bool noEmptyContentLength = false;
};

/// Headers as they came, in order, a name once for each line that carried it.
using HeaderLines = List<std::pair<std::string, std::string>>;

} // namespace platform
