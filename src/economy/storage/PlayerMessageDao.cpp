/*
 * Keeps player messages and tracking events, each in a file store and in memory. The file versions
 * hold a whole list in one entry, so changing one item reads the list, alters it and writes all of
 * it back. The memory versions keep a map by code or event id under a lock. The tracking event
 * file also has a cache, which putInQueue and RemoveEventFromQueue mark as stale and GetAllEvents
 * fills again. The in-memory queue picks a batch by count and then puts it in order of creation.
 */
#include "economy/storage/PlayerMessageDao.h"

#include "economy/core/EconomyLog.h"
#include "economy/model/PlayerMessage.h"
#include "economy/model/TrackingEvent.h"

#include "economy/storage/StoredEntries.h"
#include <algorithm>
#include <exception>

namespace economy {

using platform::Value;
using DatabaseType = FileUtil::DatabaseType;
using entries::createWhenMissing;
using entries::files;
using entries::readEach;
using entries::readRecord;
using entries::writeEach;

namespace {

// Events without an identifier share one key, so in a queue the later one replaces the earlier.
std::string idOf(const TrackingEvent& event)
{
    return event.EventIdentifier.value_or("");
}

} // namespace

// ---- Player messages ----

PlayerMessageFileDao::PlayerMessageFileDao()
    : SingleEntryFileStore(DatabaseType::PlayerMessage)
{
}

void PlayerMessageFileDao::WipeAll()
{
    wipeEntry();
}

bool PlayerMessageFileDao::SetPlayerMessages(const PlayerMessageList& messages)
{
    writeEach(entryType, messages);
    return true;
}

PlayerMessageList PlayerMessageFileDao::GetPlayerMessages()
{
    // readEach does not catch what a record throws, so the failure is caught here. The caller then
    // sees the same empty list as when nothing is stored.
    try {
        return readEach<PlayerMessage>(entryType);
    } catch (const std::exception& failure) {
        EconomyLog::w(LOG_TAG, std::string("Could not load player messages: ") + failure.what());
        return {};
    }
}

bool PlayerMessageFileDao::AcknowledgePlayerMessage(const std::string& code)
{
    // The acknowledgement changes the objects just read and reaches the file through the write
    // below, which happens even when no code matched.
    PlayerMessageList messages = GetPlayerMessages();
    for (const auto& message : messages) {
        if (message->Code == code)
            message->AcknowledgeMessage();
    }
    return SetPlayerMessages(messages);
}

namespace {

// Of two messages with one code the later wins.
void putByCode(PlayerMessageInMemoryDao::MessagesByCode& byCode, const PlayerMessageList& messages)
{
    for (const auto& message : messages)
        byCode.set(message->Code.value_or(""), message);
}

} // namespace

void PlayerMessageInMemoryDao::WipeAll()
{
    playerMessages.set({});
}

bool PlayerMessageInMemoryDao::SetPlayerMessages(const PlayerMessageList& messages)
{
    // The new map is filled before the lock is taken, so readers see either the old messages or
    // the whole new set.
    MessagesByCode byCode;
    putByCode(byCode, messages);
    playerMessages.set(std::move(byCode));
    return true;
}

bool PlayerMessageInMemoryDao::AddPlayerMessages(const PlayerMessageList& messages)
{
    playerMessages.with([&](MessagesByCode& byCode) { putByCode(byCode, messages); });
    return true;
}

PlayerMessageList PlayerMessageInMemoryDao::GetPlayerMessages()
{
    return playerMessages.with([](const MessagesByCode& byCode) { return byCode.values(); });
}

bool PlayerMessageInMemoryDao::AcknowledgePlayerMessage(const std::string& code)
{
    // The message is changed in place while the lock is held. An unknown code changes nothing and
    // still gives true.
    playerMessages.with([&](MessagesByCode& byCode) {
        if (const auto* message = byCode.find(code))
            (*message)->AcknowledgeMessage();
    });
    return true;
}

// ---- Tracking events on the device ----

TrackingEventFileDao::TrackingEventFileDao()
{
    createWhenMissing(DatabaseType::EventTrackingEvent);
}

TrackingEventFileDao::EventsById TrackingEventFileDao::GetEventsFromFile(DatabaseType type)
{
    EventsById events;
    for (const Value& line : files().Read(type)) {
        if (auto event = readRecord<PurchaseTrackingEvent>(line.as<JsonMap>()))
            events.set(idOf(*event), event);
    }
    return events;
}

void TrackingEventFileDao::WriteEventsToFile(const EventsById& events, DatabaseType type)
{
    JsonValues lines;
    for (const auto& [id, event] : events) {
        if (event)
            lines.push_back(event->ToDictionary());
    }
    files().Write(type, lines);
}

void TrackingEventFileDao::putInQueue(const std::shared_ptr<TrackingEvent>& current)
{
    // The lock spans the read, the change and the write; otherwise two threads could each write
    // back a list that lacks the other's event.
    std::lock_guard lock(eventLock);
    EventsById events = GetEventsFromFile(DatabaseType::EventTrackingEvent);
    events.set(idOf(*current), current);
    WriteEventsToFile(events, DatabaseType::EventTrackingEvent);
    eventsHaveChanged = true;
}

void TrackingEventFileDao::AddEventToQueue(const std::shared_ptr<TrackingEvent>& currentEvent)
{
    putInQueue(currentEvent);
}

void TrackingEventFileDao::UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& current)
{
    putInQueue(current);
}

void TrackingEventFileDao::RemoveEventFromQueue(const std::shared_ptr<TrackingEvent>& current)
{
    std::lock_guard lock(eventLock);
    EventsById events = GetEventsFromFile(DatabaseType::EventTrackingEvent);
    events.remove(idOf(*current));
    WriteEventsToFile(events, DatabaseType::EventTrackingEvent);
    eventsHaveChanged = true;
}

void TrackingEventFileDao::DeleteEventsFromQueue(const TrackingEventList& events)
{
    // eventLock is not recursive and RemoveEventFromQueue takes it, so it must not be held here.
    // Three events mean three reads and writes of the file.
    for (const auto& event : events)
        RemoveEventFromQueue(event);
}

void TrackingEventFileDao::DeleteAllEvents()
{
    std::lock_guard lock(eventLock);
    // Cache and file are emptied together, so the changed flag can stay as it is: a reload would
    // find no events either.
    eventsCached = {};
    files().Write(DatabaseType::EventTrackingEvent, {});
}

TrackingEventList TrackingEventFileDao::GetAllEvents()
{
    std::lock_guard lock(eventLock);
    if (eventsHaveChanged) {
        eventsCached = GetEventsFromFile(DatabaseType::EventTrackingEvent);
        eventsHaveChanged = false;
    }
    return eventsCached.values();
}

std::optional<TrackingEventList> TrackingEventFileDao::GetEventsByNumber(int32_t max)
{
    if (max < 1)
        return std::nullopt;
    TrackingEventList events = GetAllEvents();
    if (events.size() > static_cast<std::size_t>(max))
        events.resize(static_cast<std::size_t>(max));
    return events;
}

void TrackingEventFileDao::wipeAll()
{
    std::lock_guard lock(eventLock);
    if (files().IsDatabaseExist(DatabaseType::EventTrackingEvent))
        files().WipeFile(DatabaseType::EventTrackingEvent);
    // Forces a new read, as eventsCached may still hold the wiped events.
    eventsHaveChanged = true;
}

// ---- Tracking events in memory ----

void TrackingEventInMemoryDao::wipeAll()
{
    std::lock_guard lock(eventQueueLock);
    eventQueue = {};
}

void TrackingEventInMemoryDao::AddEventToQueue(const std::shared_ptr<TrackingEvent>& currentEvent)
{
    std::lock_guard lock(eventQueueLock);
    eventQueue.set(idOf(*currentEvent), currentEvent);
}

void TrackingEventInMemoryDao::UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& currentEvent)
{
    AddEventToQueue(currentEvent);
}

void TrackingEventInMemoryDao::AddEventsToQueue(const TrackingEventList& events)
{
    for (const auto& event : events)
        AddEventToQueue(event);
}

void TrackingEventInMemoryDao::DeleteEventFromQueue(const std::string& eventCode)
{
    std::lock_guard lock(eventQueueLock);
    eventQueue.remove(eventCode);
}

void TrackingEventInMemoryDao::DeleteEventFromQueue(const std::shared_ptr<TrackingEvent>& currentEvent)
{
    DeleteEventFromQueue(idOf(*currentEvent));
}

void TrackingEventInMemoryDao::DeleteEventsFromQueue(const TrackingEventList& events)
{
    for (const auto& event : events)
        DeleteEventFromQueue(event);
}

TrackingEventList TrackingEventInMemoryDao::allEvents()
{
    std::lock_guard lock(eventQueueLock);
    return eventQueue.values();
}

std::optional<TrackingEventList> TrackingEventInMemoryDao::GetEventsByNumber(int32_t max)
{
    TrackingEventList events = allEvents();
    // Negative counts become 0 before the cast, which would otherwise turn them into huge sizes.
    // With 4 events, a max of -2 gives 0, 3 gives 3 and 10 gives 4.
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(max, 0)), events.size());
    if (count == 0) {
        EconomyLog::i(LOG_TAG, "TRACKING_EVENTS: No events in memory; Skipping");
        return TrackingEventList();
    }
    // The batch is cut in queue order first and sorted after: creation times 30, 10, 20 with max 2
    // give 10, 30. Equal times keep their queue order, and the events stay queued until they are
    // deleted.
    events.resize(count);
    std::stable_sort(events.begin(), events.end(),
        [](const auto& a, const auto& b) { return a->CreationTime() < b->CreationTime(); });
    return events;
}

} // namespace economy
