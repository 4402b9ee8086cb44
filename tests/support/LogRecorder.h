#pragma once

#include "core/Prelude.h"

#include <utility>

namespace casino {

/// Collects what is logged while it lives.
class LogRecorder : public Counted {
public:
    LogRecorder() { LogOutput::addListener({this, &LogRecorder::record}); }
    ~LogRecorder() override { LogOutput::removeListener({this, &LogRecorder::record}); }

    /// The warnings and errors since the last call, each ended by a line break.
    std::string take() { return std::exchange(messages, {}); }

private:
    void record(LogLevel level, const std::string& message)
    {
        if (level != LogLevel::Info)
            messages += message + "\n";
    }

    std::string messages;
};

} // namespace casino
