#pragma once

#include "core/Prelude.h"
#include "core/json/JSON.h"
#include "platform/base/OrderedMap.h"

namespace casino {

/// The table behind a slot registry: records made from JSON objects and found by their "key_name".
template <typename Record>
class KeyedRegistry {
public:
    /// Tables that several games' data files may share keep the first record of a key without complaint.
    enum class Duplicates { Reported, Expected };

    explicit KeyedRegistry(const char* recordName, Duplicates duplicates = Duplicates::Reported)
        : recordName(recordName)
        , duplicates(duplicates)
    {
    }

    /// The new record, or none when its key is empty or taken.
    Shared<Record> add(const Shared<JSON>& data)
    {
        const std::string key = data ? data->getString("key_name", "") : "";
        if (key.empty()) {
            logError(std::string("Cannot process empty ") + recordName + " key");
            return nullptr;
        }
        if (records.contains(key)) {
            if (duplicates == Duplicates::Reported)
                logError(std::string("Duplicate ") + recordName + " key: " + key);
            return nullptr;
        }
        return records.add(key, makeShared<Record>(data));
    }

    void addAll(const List<Shared<JSON>>& items)
    {
        for (const auto& item : items)
            add(item);
    }

    Shared<Record> find(const std::string& key) const { return records.valueOr(key); }
    bool contains(const std::string& key) const { return records.contains(key); }

    Shared<Record> findOrReport(const std::string& key) const
    {
        Shared<Record> record = find(key);
        if (!record)
            logError(std::string("Failed to find ") + recordName + " for key " + key);
        return record;
    }

    void forget(const std::string& key) { records.remove(key); }
    void clear() { records.clear(); }

private:
    const char* recordName;
    Duplicates duplicates;
    OrderedMap<std::string, Shared<Record>> records;
};

} // namespace casino
