#pragma once

#include "economy/storage/FileUtil.h"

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

} // namespace economy::entries
