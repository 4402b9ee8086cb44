/*
 * The heap's size is read on request, and readings above the warning level are kept with the time
 * that the caller gives.
 */
#include "app/diagnostics/MemoryHelper.h"

#include "platform/device/Process.h"
#include "platform/engine/Time.h"
#include "platform/scene/Scenes.h"
#include "platform/templates/Description.h"
#include <algorithm>

namespace casino {

REGISTER_COMPONENT(MemoryHelper, Component);

void MemoryHelper::onCreate()
{
    Scenes::keepAcrossLoads(sceneObject());
}

uint32_t MemoryHelper::GetMemoryResidentBytes()
{
    // The size is capped before it is narrowed: a heap of 5 GiB reads as 4294967295 and does not
    // wrap round to 1 GiB.
    return static_cast<uint32_t>(std::min<uint64_t>(Process::usedHeapBytes(), UINT32_MAX));
}

uint32_t MemoryHelper::MemoryGetAndRecord(float testingCurrentTime)
{
    const uint32_t bytes = GetMemoryResidentBytes();
    if (bytes > MEMORY_WARNING_LEVEL)
        memoryRecords.push_back({bytes, testingCurrentTime});
    return bytes;
}

float MemoryHelper::TimeSinceLastCallToTime()
{
    const float now = Time::realTime();
    // A flag marks the first call, since 0 could itself be a real time.
    const float elapsed = deltaTimeStarted ? now - lastTestingTime : 0;
    deltaTimeStarted = true;
    lastTestingTime = now;
    return elapsed;
}

void MemoryHelper::PerformMemoryWarning()
{
    logInfo("TestHelpers::PerformMemoryWarning - This OS doesn't have a memory warning equivalent! Ignoring...");
}

} // namespace casino
