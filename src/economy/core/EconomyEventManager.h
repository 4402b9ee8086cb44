#pragma once

#include "economy/core/EconomyListener.h"
#include "platform/base/List.h"

#include <memory>
#include <mutex>
#include <set>
#include <string>

namespace economy {

class RemoteRequestListener;
class TrackingEvent;

/// Queues the purchase tracking events on the device and sends them to the economy service in batches.
class EconomyEventManager {
public:
    using TrackingEventList = platform::List<std::shared_ptr<TrackingEvent>>;

    static constexpr const char* LOG_TAG = "ECONOMY_EVENT_MANAGER";

    /// The listener of one batch: the batch leaves the queue once the service has it, and stays for the next firing
    /// when the request failed.
    class PurchaseRecordEventListener : public RecordEventListener {
    public:
        explicit PurchaseRecordEventListener(TrackingEventList events)
            : events(std::move(events))
        {
        }

        const TrackingEventList& Events() const { return events; }
        void OnSuccess() override;
        void OnError() override;

    private:
        TrackingEventList events;
    };

    static EconomyEventManager& GetInstance();

    /// Queues the event, folded into a queued one of the same kind where there is one.
    void AddEventToQueue(const std::shared_ptr<TrackingEvent>& current);
    /// Sends the oldest queued events that are not on their way already, up to a batch.
    void SendEventQueue();
    /// The reply listener of one batch's request, bound to that batch's listener.
    std::shared_ptr<RemoteRequestListener> GetRecordEventGenericRequestListener(
        std::shared_ptr<RecordEventListener> listener);

    /// How many events wait for their request's answer.
    size_t EventsInFlight() const { return inFlight.size(); }
    /// Forgets the batches on their way, whose answers a stopped service drops, so that their events are sent again.
    void ForgetEventsInFlight();

private:
    std::mutex eventSendingLock;
    /// Events of a batch in flight, kept out of the next batch so that they are not sent twice.
    std::set<std::shared_ptr<TrackingEvent>> inFlight;

    void release(const TrackingEventList& events);
};

} // namespace economy
