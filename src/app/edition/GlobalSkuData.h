#pragma once

#include "core/Prelude.h"

namespace casino {

class JSON;

/// The settings that the global data holds for one edition.
class GlobalSkuData {
public:
    explicit GlobalSkuData(const Shared<JSON>& entry);

    static void populateAll(const List<Shared<JSON>>& entries);
    /// Logs an error when there is none.
    static Shared<GlobalSkuData> find(const std::string& key);
    static void resetStaticClassData();

    std::string keyName;
    std::string id;
    std::string servernamespace;
    std::string fbapppageid;
    /// A whole number, as text.
    std::string economymultiplier;
};

} // namespace casino
