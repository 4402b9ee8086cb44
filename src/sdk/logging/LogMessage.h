#pragma once

#include "sdk/logging/IAppender.h"
#include "sdk/util/StackTrace.h"
#include "sdk/util/TimeUtil.h"

namespace sdk {

/// One logged message, with either its exception or the stack on which it was logged.
struct LogMessage {
    LogLevel Level;
    std::string Name;
    std::string Message;
    ExceptionPtr Exception;
    std::optional<StackTrace> LogStackTrace;
    DateTime TimeOccurred;
};

} // namespace sdk
