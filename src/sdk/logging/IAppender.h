#pragma once

#include "platform/base/EnumNames.h"
#include "sdk/util/ExceptionPtr.h"

namespace sdk {

enum class LogLevel { Trace, Debug, Info, Warn, Error };
ENUM_NAMES(LogLevel, Trace, Debug, Info, Warn, Error);

/// An output channel of the loggers. It is called on whichever thread logs.
class IAppender {
public:
    virtual ~IAppender() = default;
    virtual void WriteMessage(
        LogLevel level, const std::string& name, const std::string& message, const ExceptionPtr& exception) = 0;
};

} // namespace sdk
