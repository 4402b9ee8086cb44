#pragma once

#include "sdk/iap/CatalogSerializerBase.h"

#include <memory>

namespace sdk {
class IPreferences;
}

namespace iap {

/// Keeps the catalog cache under a key of the stored settings.
class PrefsCatalogSerializer : public JsonCatalogSerializerCommon {
public:
    PrefsCatalogSerializer(std::shared_ptr<sdk::IPreferences> prefs, std::string prefsKey)
        : prefs(std::move(prefs))
        , prefsKey(std::move(prefsKey))
    {
    }

protected:
    bool IsCatalogPresent() override;
    std::string ReadCatalog() override;
    void WriteCatalog(const std::string& contents) override;

private:
    std::shared_ptr<sdk::IPreferences> prefs;
    std::string prefsKey;
};

} // namespace iap
