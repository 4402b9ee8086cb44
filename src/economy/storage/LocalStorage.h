#pragma once

#include "platform/base/List.h"

#include <cstdint>
#include <memory>
#include <string>

namespace economy {

class Counter;
class TrackingEvent;

/// The economy library's records on the device.
// TODO(economy): nothing is stored yet, so there is never data and a counter is dropped.
class LocalStorage {
public:
    bool HasData() const { return false; }
    void AddCounter(const Counter& counter) {}
    /// The codes of the stored currencies, in the service's order.
    // TODO(feature): no currencies are stored yet.
    platform::List<std::string> GetCurrencyCodes() const { return {}; }
    /// The position of the code in the stored currency list, or -1.
    // TODO(feature): no currencies are stored yet.
    int32_t GetCurrencyOrdinal(const std::string& code) const { return -1; }
    /// The queued tracking events, oldest first.
    // TODO(feature): no event queue is stored yet, so it is always empty and events are dropped.
    platform::List<std::shared_ptr<TrackingEvent>> GetAllEvents() const { return {}; }
    // TODO(feature): no event queue is stored yet.
    bool AddEventToQueue(const std::shared_ptr<TrackingEvent>& event) { return false; }
    // TODO(feature): no event queue is stored yet.
    bool UpdateEventInQueue(const std::shared_ptr<TrackingEvent>& event) { return false; }
};

/// The local storage in use.
class LocalStorageFactory {
public:
    static LocalStorage& GetInstance()
    {
        static LocalStorage storage;
        return storage;
    }
};

} // namespace economy
