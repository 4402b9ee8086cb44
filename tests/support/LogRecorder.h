#pragma once

#include "core/Prelude.h"

namespace casino {

/// Collects what is logged while it lives.
class LogRecorder : public Counted {
public:
    LogRecorder();
    ~LogRecorder() override;

    /// The warnings and errors since the last call, each ended by a line break.
    std::string take();
    /// Takes what was logged and fails the test, under the heading, if that is anything at all.
    void expectNoWarnings(const std::string& heading = "a warning in play");

private:
    void record(LogLevel level, const std::string& message);

    std::string messages;
};

} // namespace casino
