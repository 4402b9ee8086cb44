/*
 * Keeps running totals in a map of days, each a map of counter names to amounts, and converts them
 * to and from JSON. One mutex guards the whole map, and each method that touches a live collection
 * takes it for its full length. The mutex is not recursive, so these methods must not call one
 * another. A read followed by a wipe is two separate steps, and counters added between them are
 * wiped too.
 */
#include "economy/model/CountersCollection.h"

#include "economy/core/EconomyLog.h"
#include "economy/model/Counter.h"

namespace economy {

using namespace platform;

CountersCollection::Days CountersCollection::Collection() const
{
    // The copy is made under the lock, so the caller can walk it while other threads go on adding.
    const std::scoped_lock hold(collectionLock);
    return collection;
}

void CountersCollection::SetCollection(Days value)
{
    const std::scoped_lock hold(collectionLock);
    collection = std::move(value);
}

void CountersCollection::AddCounters(const List<Counter>& readyToSyncCounters)
{
    const std::scoped_lock hold(collectionLock);
    for (const Counter& counter : readyToSyncCounters) {
        // The day's text is the key, so counters from different times of one day share a total:
        // amounts 3 and 4 under one name give 7.
        const std::string day = counter.Date().toString(DATE_FORMAT);
        // The pointer leads into the live map, so the total is changed in place and the pointer
        // must not be used after the lock is released.
        DayTotals* totals = collection.find(day);
        if (!totals) {
            collection.set(day, DayTotals{{counter.Name(), counter.Val()}});
        } else if (int32_t* total = totals->find(counter.Name())) {
            *total += counter.Val();
            EconomyLog::i(LOG_TAG, "Date and counter key already exist, replace the value for these keys");
        } else {
            totals->set(counter.Name(), counter.Val());
            EconomyLog::i(LOG_TAG, "Date key already exists, add val for counter key");
        }
    }
}

void CountersCollection::WipeAll()
{
    const std::scoped_lock hold(collectionLock);
    collection.clear();
}

bool CountersCollection::IsEmpty() const
{
    const std::scoped_lock hold(collectionLock);
    return collection.empty();
}

JsonMap CountersCollection::ToDictionary() const
{
    const std::scoped_lock hold(collectionLock);
    JsonMap map = newJsonMap();
    for (const auto& [day, totals] : collection) {
        JsonMap names = newJsonMap();
        for (const auto& [name, total] : totals)
            names->set(name, total);
        map->set(day, names);
    }
    return map;
}

std::shared_ptr<CountersCollection> CountersCollection::FromDictionary(const JsonMap& map)
{
    // A null map leaves this empty, and the caller still gets a collection, not null.
    Days days;
    if (map) {
        for (const auto& [day, value] : *map) {
            const JsonMap names = value.is<JsonMap>() ? value.as<JsonMap>() : nullptr;
            if (!names)
                continue;
            DayTotals totals;
            // One amount that is not a whole number drops its entire day, so a day is never
            // restored with part of its totals. An empty object passes and is kept as a day
            // without totals.
            bool whole = true;
            for (const auto& [name, total] : *names) {
                if (!total.is<int64_t>()) {
                    whole = false;
                    break;
                }
                totals.set(name, static_cast<int32_t>(total.as<int64_t>()));
            }
            if (whole)
                days.set(day, std::move(totals));
        }
    }
    return std::make_shared<CountersCollection>(std::move(days));
}

} // namespace economy
