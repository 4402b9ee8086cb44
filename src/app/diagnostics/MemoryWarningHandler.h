#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Frees what memory it can when told that there is little left, though not more often than every few seconds.
class MemoryWarningHandler : public Component {
public:
    static void describe(Description<MemoryWarningHandler>& type);

    void onMemoryWarning(std::string ignoredParam);

private:
    void onCreate() override;

    float cleanupDelayDuration = 10;
    float nextCleanupTime = 0;
};

} // namespace casino
