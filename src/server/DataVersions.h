#pragma once

#include <string>

namespace casino {

/// The versions of the data that the game plays from, which the server's requests and error logs name. The game reads
/// them from the basic data, above this floor, and defines these (slots/data/SlotGameData.cpp and
/// app/startup/LoadGlobalData.cpp), so a program without them does not link.
struct DataVersions {
    /// SlotGameData::dataVersion, sent with every request as "data_version".
    static std::string gameData();
    /// LoadGlobalData::getGlobalDataVersion(), named in the error logs.
    static std::string globalData();
};

} // namespace casino
