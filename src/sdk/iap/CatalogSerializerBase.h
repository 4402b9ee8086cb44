#pragma once

#include "platform/base/DateTime.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/util/Result.h"

namespace iap {

/// The items of the last catalog that was accepted, kept for the next start.
struct CachedCatalog {
    PurchasableItems Items;
    platform::DateTime CatalogTimestamp;

    std::string ToString() const { return "CachedCatalog: " + std::to_string(Items.size()) + " items"; }
};

enum class CatalogSerializerError : int32_t { Unknown = -1, NoCacheFound = -2 };
ENUM_NAMES(CatalogSerializerError, Unknown, NoCacheFound);

/// Keeps the catalog cache.
class CatalogSerializerBase {
public:
    virtual ~CatalogSerializerBase() = default;

    virtual sdk::Result<CachedCatalog, CatalogSerializerError> Load() = 0;
    virtual sdk::Result<> Save(const CachedCatalog& catalog) = 0;
};

/// The cache as JSON text, wherever its storage keeps it.
class JsonCatalogSerializerCommon : public CatalogSerializerBase {
public:
    sdk::Result<CachedCatalog, CatalogSerializerError> Load() override;
    sdk::Result<> Save(const CachedCatalog& catalog) override;

protected:
    virtual bool IsCatalogPresent() = 0;
    virtual std::string ReadCatalog() = 0;
    virtual void WriteCatalog(const std::string& contents) = 0;
};

} // namespace iap
