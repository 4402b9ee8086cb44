#include "economy/tasks/PeriodicEventSender.h"

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/core/EconomyEventManager.h"
#include "platform/templates/Description.h"

namespace economy {

REGISTER_COMPONENT(PeriodicEventSender, PeriodicTask);

PeriodicEventSender::PeriodicEventSender()
    : PeriodicTask("economy::PeriodicEventSender", DefaultRuntimeValues::PERIODIC_EVENT_SENDER_INTERVAL)
{
}

void PeriodicEventSender::ResetInterval(int64_t interval)
{
    PeriodicTask::ResetInterval(
        AtLeast(interval, 60000, "Event Sender Interval can't be less than 1 minute. Adjusting to 1 minute."));
}

void PeriodicEventSender::TaskToRun()
{
    EconomyEventManager::GetInstance().SendEventQueue();
}

} // namespace economy
