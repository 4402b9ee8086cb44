/*
 * Sends queued tracking events to the service in batches and remembers which of them await an
 * answer. SendEventQueue takes events from local storage, marks them in flight and gives the
 * request a listener holding the same batch. Success deletes the events and failure leaves them
 * queued; both end the marking. The lock guards the in-flight set while the sender and the
 * listeners change it.
 */
#include "economy/core/EconomyEventManager.h"

#include "economy/core/DefaultRuntimeValues.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/TrackingEvent.h"
#include "economy/parser/Parser.h"
#include "economy/remote/RemoteService.h"
#include "economy/requests/RemoteRequestListeners.h"
#include "economy/storage/LocalStorage.h"

namespace economy {

EconomyEventManager& EconomyEventManager::GetInstance()
{
    static EconomyEventManager instance;
    return instance;
}

void EconomyEventManager::AddEventToQueue(const std::shared_ptr<TrackingEvent>& current)
{
    current->AddEventToQueue();
}

void EconomyEventManager::SendEventQueue()
{
    // An interval of 0 switches sending off, and the events stay queued.
    if (EconomyConfiguration::GetInstance().GameConfig().EventSerderInterval() == 0)
        return;
    std::unique_lock lock(eventSendingLock);
    // A batch whose answer is still to come stays out of this one, so that no event is sent twice.
    const auto wanted = DefaultRuntimeValues::EVENT_MAX_BATCH_SIZE + static_cast<int32_t>(inFlight.size());
    // With a batch size of 10 and 3 events in flight, 13 are asked for, so 10 others can still be
    // found when those 3 come first.
    TrackingEventList batch;
    for (const auto& event : LocalStorageFactory::GetInstance().GetEventsByNumber(wanted)) {
        if (batch.size() == static_cast<size_t>(DefaultRuntimeValues::EVENT_MAX_BATCH_SIZE))
            break;
        // Compared by pointer, so an equal event held in another object does not count as in
        // flight.
        if (!inFlight.contains(event))
            batch.push_back(event);
    }
    if (batch.empty())
        return;
    for (const auto& event : batch)
        inFlight.insert(event);
    auto listener = std::make_shared<PurchaseRecordEventListener>(batch);
    JsonList events = Parser::EventsToJson(batch);
    // Released before the call, because an answer arriving within it would lock the same
    // non-recursive mutex again in release.
    lock.unlock();
    RemoteServiceFactory::GetInstance().RecordEvents(events, GetRecordEventGenericRequestListener(listener));
}

std::shared_ptr<RemoteRequestListener> EconomyEventManager::GetRecordEventGenericRequestListener(
    std::shared_ptr<RecordEventListener> listener)
{
    return RecordEventRemoteRequestListener::ForRequest(
        EconomyManager::GetInstance().GetSceneObject(), std::move(listener));
}

void EconomyEventManager::release(const TrackingEventList& events)
{
    std::lock_guard lock(eventSendingLock);
    for (const auto& event : events)
        inFlight.erase(event);
}

void EconomyEventManager::ForgetEventsInFlight()
{
    std::lock_guard lock(eventSendingLock);
    inFlight.clear();
}

void EconomyEventManager::PurchaseRecordEventListener::OnSuccess()
{
    // Deletion comes before release: the other way round, a send in between could pick the events
    // up again.
    LocalStorageFactory::GetInstance().DeleteEventsFromQueue(events);
    EconomyEventManager::GetInstance().release(events);
}

void EconomyEventManager::PurchaseRecordEventListener::OnError()
{
    // The events stay queued, and the next firing sends them again.
    EconomyEventManager::GetInstance().release(events);
}

} // namespace economy
