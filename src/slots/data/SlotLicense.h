#pragma once

#include "slots/data/SlotTypes.h"

namespace casino {

/// A licensed theme: the countries in which its games may be played, and its legal text.
class SlotLicense {
public:
    explicit SlotLicense(const Shared<JSON>& data);

    static void populateAll(const List<Shared<JSON>>& data);
    static Shared<SlotLicense> find(const std::string& key);
    static void resetStaticClassData();

    static bool isLicenseAllowed(const std::string& licenseKey);

    std::string keyName;
    /// Localisation keys.
    std::string legal_title;
    std::string legal_body;
    /// Empty allows every country.
    List<std::string> countries;
};

} // namespace casino
