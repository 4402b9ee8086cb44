#pragma once

#include "economy/core/EconomyLog.h"
#include "economy/storage/FileUtil.h"

#include <memory>
#include <stdexcept>

namespace economy::entries {

/// The steps that every file store takes on its entries.
inline FileUtil& files()
{
    return FileUtil::GetInstance();
}

/// A store's entry is there, empty, from the moment the store is made.
inline void createWhenMissing(FileUtil::DatabaseType type)
{
    if (!files().IsDatabaseExist(type))
        files().CreateDatabase(type);
}

/// A wipe leaves an entry that was there present and empty, and makes none that was not.
inline void recreateWhenPresent(FileUtil::DatabaseType type)
{
    if (files().IsDatabaseExist(type)) {
        files().WipeFile(type);
        files().CreateDatabase(type);
    }
}

/// One stored record, or null when it does not read back, such as one that names a value of no known kind or lacks
/// its identifier: that record alone is lost, with a warning, and the store reads on.
template <typename Record>
auto readRecord(const JsonMap& stored) -> decltype(Record::FromDictionary(stored))
{
    try {
        return Record::FromDictionary(stored);
    } catch (const std::logic_error& failure) {
        // The records throw an argument or range error for a value or field that does not read.
        EconomyLog::w(FileUtil::LOG_TAG, std::string("Could not read a stored record: ") + failure.what());
        return nullptr;
    }
}

/// The records of a list entry that read back; a line that does not is left out.
template <typename Record>
platform::List<std::shared_ptr<Record>> readEach(FileUtil::DatabaseType type)
{
    platform::List<std::shared_ptr<Record>> records;
    for (const platform::Value& line : files().Read(type)) {
        if (auto record = Record::FromDictionary(line.as<JsonMap>()))
            records.push_back(record);
    }
    return records;
}

/// Replaces a list entry with the records, one a line, in their order.
template <typename Record>
void writeEach(FileUtil::DatabaseType type, const platform::List<std::shared_ptr<Record>>& records)
{
    JsonValues lines;
    lines.reserve(records.size());
    for (const auto& record : records)
        lines.push_back(record->ToDictionary());
    files().Write(type, lines);
}

} // namespace economy::entries

namespace economy {

/// The base of a file store kept in one stored entry: the entry is made when missing, and a wipe leaves it present
/// and empty.
class SingleEntryFileStore {
protected:
    explicit SingleEntryFileStore(FileUtil::DatabaseType type)
        : entryType(type)
    {
        entries::createWhenMissing(type);
    }

    void wipeEntry() const { entries::recreateWhenPresent(entryType); }

    const FileUtil::DatabaseType entryType;
};

} // namespace economy
