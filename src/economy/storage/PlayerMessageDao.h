#pragma once

#include "economy/storage/FileUtil.h"
#include "economy/storage/LocalStorage.h"
#include "economy/storage/LockedValue.h"
#include "economy/storage/StoredEntries.h"

#include <memory>
#include <mutex>
#include <string>

namespace economy {

/// The messages that the economy service left for the player, and which of them the player has seen.
class PlayerMessageDataAccessObject {
public:
    virtual ~PlayerMessageDataAccessObject() = default;

    virtual void WipeAll() = 0;
    virtual bool SetPlayerMessages(const PlayerMessageList& playerMessages) = 0;
    virtual PlayerMessageList GetPlayerMessages() = 0;
    virtual bool AcknowledgePlayerMessage(const std::string& code) = 0;
};

/// The queue of tracking events that wait to be sent.
class TrackingEventDataAccessObject {
public:
    virtual ~TrackingEventDataAccessObject() = default;

    virtual void wipeAll() = 0;
    virtual void AddEventToQueue(const std::shared_ptr<TrackingEvent>& currentEvent) = 0;
    virtual void DeleteEventsFromQueue(const TrackingEventList& events) = 0;
    /// None for a count below 1 in the stored queue.
    virtual std::optional<TrackingEventList> GetEventsByNumber(int32_t max) = 0;
};

class PlayerMessageFileDao : public PlayerMessageDataAccessObject, SingleEntryFileStore {
public:
    static constexpr const char* LOG_TAG = "PLAYER_MESSAGE_DAO";

    PlayerMessageFileDao();

    void WipeAll() override;
    bool SetPlayerMessages(const PlayerMessageList& playerMessages) override;
    /// A stored list that does not read back is dropped whole, with a warning.
    PlayerMessageList GetPlayerMessages() override;
    bool AcknowledgePlayerMessage(const std::string& code) override;
};

class PlayerMessageInMemoryDao : public PlayerMessageDataAccessObject {
public:
    using MessagesByCode = platform::OrderedMap<std::string, std::shared_ptr<PlayerMessage>>;

    void WipeAll() override;
    bool SetPlayerMessages(const PlayerMessageList& playerMessages) override;
    bool AddPlayerMessages(const PlayerMessageList& playerMessages);
    PlayerMessageList GetPlayerMessages() override;
    bool AcknowledgePlayerMessage(const std::string& code) override;

private:
    LockedValue<MessagesByCode> playerMessages;
};

/// The stored queue, read back whole after each change; every stored event reads back as a purchase's event.
class TrackingEventFileDao : public TrackingEventDataAccessObject {
public:
    using EventsById = platform::OrderedMap<std::string, std::shared_ptr<TrackingEvent>>;

    TrackingEventFileDao();

    void wipeAll() override;
    void AddEventToQueue(const std::shared_ptr<TrackingEvent>& currentEvent) override;
    void DeleteEventsFromQueue(const TrackingEventList& events) override;
    std::optional<TrackingEventList> GetEventsByNumber(int32_t max) override;

    TrackingEventList GetAllEvents();
    void UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& current);
    void DeleteAllEvents();

private:
    EventsById GetEventsFromFile(FileUtil::DatabaseType type);
    void WriteEventsToFile(const EventsById& events, FileUtil::DatabaseType type);
    void RemoveEventFromQueue(const std::shared_ptr<TrackingEvent>& current);
    void putInQueue(const std::shared_ptr<TrackingEvent>& current);

    std::mutex eventLock;
    EventsById eventsCached;
    bool eventsHaveChanged = true;
};

/// The queue in memory, which hands out the batches to send.
class TrackingEventInMemoryDao : public TrackingEventDataAccessObject {
public:
    static constexpr const char* LOG_TAG = "TRACKING_EVENT_IN_MEMORY_DAO";

    void wipeAll() override;
    void AddEventToQueue(const std::shared_ptr<TrackingEvent>& currentEvent) override;
    void DeleteEventsFromQueue(const TrackingEventList& events) override;
    /// The first events of the queue, earliest first.
    std::optional<TrackingEventList> GetEventsByNumber(int32_t max) override;

    TrackingEventList allEvents();
    void AddEventsToQueue(const TrackingEventList& events);
    void UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& currentEvent);
    void DeleteEventFromQueue(const std::string& eventCode);
    void DeleteEventFromQueue(const std::shared_ptr<TrackingEvent>& currentEvent);

private:
    platform::OrderedMap<std::string, std::shared_ptr<TrackingEvent>> eventQueue;
    std::mutex eventQueueLock;
};

} // namespace economy
