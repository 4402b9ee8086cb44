#pragma once

#include <string>

namespace casino {

/// The versions of the data that the game plays from, which the server's requests and error logs name. The game reads
/// them from the basic data, above this floor, and hands in where to find them as the program starts.
struct DataVersions {
    /// SlotGameData::dataVersion, sent with every request as "data_version".
    static inline std::string (*gameDataOf)() = nullptr;
    /// LoadGlobalData::getGlobalDataVersion(), named in the error logs.
    static inline std::string (*globalDataOf)() = nullptr;

    static std::string gameData() { return gameDataOf ? gameDataOf() : "0"; }
    static std::string globalData() { return globalDataOf ? globalDataOf() : ""; }
};

} // namespace casino
