#pragma once

#include "sdk/logging/IAppender.h"

namespace sdk {

/// Writes messages to the engine's log, with the local time, the logger's name and the level.
class ConsoleAppender : public IAppender {
public:
    void WriteMessage(
        LogLevel level, const std::string& name, const std::string& message, const ExceptionPtr& exception) override;
};

} // namespace sdk
