#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

/// A developer's log in debug mode: timestamped lines kept in a bounded list, and named timing marks written to the
/// engine's log.
class DevLog {
public:
    static constexpr int RUNNING_LOG_LENGTH = 1000;

    /// Writes the time since the scope's last mark.
    static void mark(const std::string& scope, const std::string& message, const Ref<SceneObject>& context = nullptr);
    static void record(const std::string& message);
    /// Every line, each followed by a line break.
    static std::string getRecords();
    static void resetStaticClassData();

    static inline OrderedMap<std::string, float> markScopes;
    static inline List<std::string> runningLog;
    /// Empty means that it is made again on the next read.
    static inline std::string recentLog;
};

} // namespace casino
