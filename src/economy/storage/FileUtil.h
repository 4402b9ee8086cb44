#pragma once

#include "economy/core/Json.h"
#include "platform/base/EnumNames.h"

#include <string>

namespace economy {

/// Keeps the library's records in the stored settings, one entry per kind of data or per key, each wrapped with a
/// keyed checksum so that an edited value reads as absent. Also reads the JSON resources packaged with the game.
class FileUtil {
public:
    static constexpr const char* LOG_TAG = "FILE_UTIL";
    static constexpr const char* fileExtension = "economy.db.txt";

    /// The stored entries. There is no value 0.
    enum class DatabaseType {
        Catalog = 1,
        ConfigurationData = 2,
        Goods = 3,
        PlayerMessage = 4,
        Balance = 5,
        Inventory = 6,
        Cohort = 7,
        Properties = 8,
        TransactionHistory = 9,
        PurchaseQueue = 10,
        Counters = 11,
        InventoryExpiries = 12,
        TransactionIdentifiers = 13,
        RealTransactionHistory = 14,
        GameConfigData = 15,
        EventTrackingEvent = 16,
        DistinctVirtualTransactions = 17,
    };

    static FileUtil& GetInstance();

    /// The stored key of a kind of data, such as "Balance.economy.db.txt".
    std::string GetDatabaseFile(DatabaseType type) const;

    /// A list of records, one JSON text per line; an absent or damaged entry gives an empty list.
    JsonValues Read(DatabaseType type);
    /// Replaces the entry and saves at once.
    void Write(DatabaseType type, const JsonValues& records);

    /// One record; an absent or damaged entry gives an empty one.
    JsonMap ReadOne(DatabaseType type);
    JsonMap ReadOne(const std::string& identifierKey);
    JsonMap ReadOneForKey(const std::string& identifierKey);
    void WriteOne(DatabaseType type, const JsonMap& record);
    void WriteOne(const std::string& identifierKey, const JsonMap& record);
    void WriteOneForKey(const std::string& identifierKey, const JsonMap& record);

    void WipeFile(DatabaseType type);
    void WipeFile(const std::string& identifierKey);
    void WipeForKey(const std::string& identifierKey);
    /// Stores an empty entry, which reads as no data.
    void CreateDatabase(DatabaseType type);
    void CreateDatabase(const std::string& identifierKey);
    void CreateDatabaseForKey(const std::string& identifierKey);
    bool IsDatabaseExist(DatabaseType type);
    bool IsDatabaseExist(const std::string& identifierKey);
    bool IsDatabaseExistForKey(const std::string& identifierKey);

    /// A JSON object packaged with the game, named without its ending; null when there is none.
    JsonMap ReadResource(const std::string& filePath);
    /// One record on the first line of a plain file, without a checksum; null when unreadable.
    JsonMap ReadOneFromFile(const std::string& fileName);
    void WriteOneToFile(const std::string& fileName, const JsonMap& record);

    /// The payload as it is stored: wrapped with its checksum, or bare while the game config skips checksums.
    std::string EncodeString(const std::string& jsonData);
    /// The payload of a stored value, or the empty text when it is absent, damaged or fails its checksum.
    std::string DecodeString(const std::string& rawData);
    /// The keyed checksum of the text, in 64 lower-case hexadecimal digits.
    std::string Checksum(const std::string& data);

private:
    FileUtil() = default;

    static bool checksumsSkipped();
};

ENUM_NAMES(FileUtil::DatabaseType, Catalog, ConfigurationData, Goods, PlayerMessage, Balance, Inventory, Cohort,
    Properties, TransactionHistory, PurchaseQueue, Counters, InventoryExpiries, TransactionIdentifiers,
    RealTransactionHistory, GameConfigData, EventTrackingEvent, DistinctVirtualTransactions);

} // namespace economy
