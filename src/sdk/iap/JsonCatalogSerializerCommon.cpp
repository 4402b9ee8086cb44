/*
 * Turns the cached catalog into JSON text and back, while a derived class decides where the text
 * is kept by supplying IsCatalogPresent, ReadCatalog and WriteCatalog. Standard exceptions from
 * either direction end as an error result, so callers check the result instead of catching.
 */
#include "sdk/iap/CatalogSerializerBase.h"
#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/util/Exception.h"
#include "sdk/util/TimeUtil.h"

namespace iap {

using namespace sdk::CollectionsUtil;
using LoadResult = sdk::Result<CachedCatalog, CatalogSerializerError>;

// A cache that is absent gives NoCacheFound; one that is present but can't be read gives Unknown.
LoadResult JsonCatalogSerializerCommon::Load()
{
    try {
        if (!IsCatalogPresent())
            return LoadResult::Error(CatalogSerializerError::NoCacheFound, "No cache found for the catalog.");
        const sdk::JsonValue text = sdk::Json::Deserialize(ReadCatalog());
        const auto* cache = text.as<sdk::JsonObject>();
        if (!cache)
            throw sdk::InvalidCastException("The catalog cache is not an object.");
        CachedCatalog catalog;
        catalog.CatalogTimestamp =
            sdk::TimeUtil::TimestampToDateTime(static_cast<double>(GetLongOrThrow(*cache, "timestamp")));
        // Elements that are not objects, and items without an id or product id, are skipped: three
        // entries with one lacking its id load as two. A price that is not a number throws and
        // fails the whole load.
        for (const sdk::JsonValue& element : GetObjectOrThrow<sdk::JsonList>(*cache, "catalog")) {
            if (const auto* entry = element.as<sdk::JsonObject>()) {
                if (auto item = PurchasableItem::FromDictionary(*entry))
                    catalog.Items.push_back(std::move(item));
            }
        }
        return LoadResult::Success(std::move(catalog));
    } catch (const std::exception&) {
        return LoadResult::Error(
            CatalogSerializerError::Unknown, "Exception while loading the catalog.", {}, sdk::ExceptionPtr::current());
    }
}

sdk::Result<> JsonCatalogSerializerCommon::Save(const CachedCatalog& catalog)
{
    try {
        sdk::JsonList items;
        for (const PurchasableItemPtr& item : catalog.Items)
            items.push_back(item->ToDictionary());
        const sdk::JsonObject cache{
            {"timestamp", sdk::TimeUtil::DateTimeToTimestamp(catalog.CatalogTimestamp)}, {"catalog", items}};
        WriteCatalog(sdk::Json::Serialize(cache));
        return sdk::Result<>::Success();
    } catch (const std::exception&) {
        return sdk::Result<>::Error(
            nullptr, "Exception while trying to save the catalog.", {}, sdk::ExceptionPtr::current());
    }
}

} // namespace iap
