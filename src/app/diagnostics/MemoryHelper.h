#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Watches the heap for automated tests, and collects their report.
class MemoryHelper : public Component {
public:
    static constexpr uint32_t MEMORY_WARNING_LEVEL = 300'000'000;

    struct MemoryRecord {
        uint32_t memoryLevel = 0;
        float timeOfCheck = 0;
    };

    /// The size of the heap that is in use.
    static uint32_t GetMemoryResidentBytes();
    /// The same, and it is recorded when it is above the warning level.
    uint32_t MemoryGetAndRecord(float testingCurrentTime);
    /// In real seconds; 0 the first time.
    float TimeSinceLastCallToTime();

    void ResetReport() { testReport.clear(); }
    void ReportAddLine(const std::string& toAdd) { testReport += toAdd + "\n"; }
    void ResetMemoryRecords() { memoryRecords.clear(); }
    void PrintMemoryRecords() const {}
    static void PerformMemoryWarning();

    std::string testReport;
    List<MemoryRecord> memoryRecords;

private:
    void onCreate() override;

    float lastTestingTime = 0;
    bool deltaTimeStarted = false;
};

} // namespace casino
