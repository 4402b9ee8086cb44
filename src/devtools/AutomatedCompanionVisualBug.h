#pragma once

#include "core/Prelude.h"
#include "platform/base/DateTime.h"

namespace casino {

class JSON;

/// One visual bug that automated testing noted: what was seen, when, and the number of its log entry.
class AutomatedCompanionVisualBug {
public:
    AutomatedCompanionVisualBug(std::string message, int logNum);
    explicit AutomatedCompanionVisualBug(const JSON& json);

    /// One JSON member, named by the time, whose value is the record.
    std::string toJSON() const;

    std::string message;
    /// Local time. The earliest date stands for one that was not given or could not be read.
    DateTime timestamp;
    int logNum = 0;
};

} // namespace casino
