#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// Fetches the global data: the large tables that are the same for every player.
class LoadGlobalData {
public:
    static constexpr const char* RESPONSE_KEY = "LoadGlobalData";
    static constexpr const char* RESPONSE_CACHE_FILE = "global_data";

    /// The basic data names the text form; this derives the address of the binary one, and its version.
    static void setGlobalDataURL(const Shared<JSON>& basicDataJSON);
    static std::string getGlobalDataVersion() { return globalDataVersion; }
    static Routine getGlobalData();

    static inline std::string globalUrl;

private:
    static inline std::string globalDataVersion;
};

} // namespace casino
