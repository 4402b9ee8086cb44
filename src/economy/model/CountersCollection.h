#pragma once

#include "economy/core/Json.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace economy {

class Counter;

/// The totals of the game's counters, by day and counter name, that wait to be sent to the economy service.
class CountersCollection {
public:
    static constexpr const char* LOG_TAG = "COUNTERS_COLLECTION";
    static constexpr const char* DATE_FORMAT = "yyyy-MM-dd";

    using DayTotals = platform::OrderedMap<std::string, int32_t>;
    using Days = platform::OrderedMap<std::string, DayTotals>;

    CountersCollection() = default;
    explicit CountersCollection(Days collection)
        : collection(std::move(collection))
    {
    }

    Days Collection() const;
    void SetCollection(Days value);

    /// Adds each counter's amount to its day's total of its name.
    void AddCounters(const platform::List<Counter>& readyToSyncCounters);
    void WipeAll();
    bool IsEmpty() const;

    /// One key for each day, holding the day's totals by counter name.
    JsonMap ToDictionary() const;
    /// Keeps each day whose value is an object of whole numbers, and skips the rest.
    static std::shared_ptr<CountersCollection> FromDictionary(const JsonMap& map);

private:
    mutable std::mutex collectionLock;
    Days collection;
};

} // namespace economy
