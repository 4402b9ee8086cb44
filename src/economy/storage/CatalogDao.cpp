/*
 * Keeps the catalog, currencies, goods and counters in two forms: file stores that turn each into
 * one stored entry, and in-memory stores that hold them behind a lock. The two forms do not call
 * each other; the storage that owns both copies data between them. File reads build new objects,
 * while the in-memory stores hand out the shared pointers they hold, so a change made through such
 * a pointer is seen by every holder.
 */
#include "economy/storage/CatalogDao.h"

#include "economy/core/EconomyExceptions.h"
#include "economy/model/Catalog.h"
#include "economy/model/CountersCollection.h"
#include "economy/model/Currency.h"
#include "economy/model/Item.h"
#include "economy/storage/StoredEntries.h"

namespace economy {

using DatabaseType = FileUtil::DatabaseType;
using entries::files;
using entries::readEach;
using entries::readRecord;
using entries::writeEach;

namespace {

// Goods without a code share the empty key, so in a map by code the last of them replaces the
// others.
std::string codeOf(const Good& good)
{
    return good.Code.value_or("");
}

} // namespace

// ---- Catalog ----

CatalogFileDao::CatalogFileDao()
    : SingleEntryFileStore(DatabaseType::Catalog)
{
}

void CatalogFileDao::WipeAll()
{
    wipeEntry();
}

// Needs a catalog, as it is written out at once; the in-memory store takes null as well.
bool CatalogFileDao::SetCatalog(const std::shared_ptr<Catalog>& catalog)
{
    files().WriteOne(entryType, catalog->ToDictionary());
    return true;
}

// A missing or unreadable record gives an empty catalog, so callers get no null from here.
std::shared_ptr<Catalog> CatalogFileDao::GetCatalog()
{
    const auto catalog = readRecord<Catalog>(files().ReadOne(entryType));
    return catalog ? catalog : std::make_shared<Catalog>();
}

bool CatalogFileDao::UpdateLocalizedPriceFromPaymentSource(const std::string&, const std::shared_ptr<Price>&)
{
    throw FeatureNotSupportedException();
}

bool CatalogFileDao::UpdateLocalizedNameFromPaymentSource(const std::string&, const std::string&)
{
    throw FeatureNotSupportedException();
}

bool CatalogFileDao::UpdateLocalizedDescriptionFromPaymentSource(const std::string&, const std::string&)
{
    throw FeatureNotSupportedException();
}

void CatalogInMemoryDao::WipeAll()
{
    catalog.set(std::make_shared<Catalog>());
}

bool CatalogInMemoryDao::SetCatalog(const std::shared_ptr<Catalog>& value)
{
    catalog.set(value);
    return true;
}

std::shared_ptr<Catalog> CatalogInMemoryDao::GetCatalog()
{
    return catalog.get();
}

// The result is true even when there is no catalog or no item matched, so it does not tell whether
// anything changed. `visit` runs under the lock and must not call back into this store.
template <typename Visit>
bool CatalogInMemoryDao::forEachItem(Visit visit)
{
    catalog.with([&](const std::shared_ptr<Catalog>& current) {
        if (current) {
            for (const auto& item : current->AllItems())
                visit(*item);
        }
    });
    return true;
}

bool CatalogInMemoryDao::UpdateLocalizedPriceFromPaymentSource(
    const std::string& itemSku, const std::shared_ptr<Price>& localizedPrice)
{
    return forEachItem([&](Item& item) {
        // Two separate tests, not an either-or: an item whose SKU and original SKU are both the
        // given one takes the price in both places.
        if (item.Sku == itemSku)
            item.SetLocalizedPriceFromPaymentSource(localizedPrice);
        if (item.OriginalSku == itemSku)
            item.SetOriginalLocalizedPriceFromPaymentSource(localizedPrice);
    });
}

bool CatalogInMemoryDao::UpdateLocalizedPriceFromPaymentSource(const std::string& itemSku, const std::string& price)
{
    return forEachItem([&](Item& item) {
        if (item.Sku == itemSku)
            item.SetLocalizedPriceFromPaymentSource(price);
        if (item.OriginalSku == itemSku)
            item.SetOriginalLocalizedPriceFromPaymentSource(price);
    });
}

bool CatalogInMemoryDao::UpdateLocalizedNameFromPaymentSource(
    const std::string& itemSku, const std::string& localizedName)
{
    return forEachItem([&](Item& item) {
        if (item.Sku == itemSku)
            item.SetLocalizedNameFromPaymentSource(localizedName);
    });
}

bool CatalogInMemoryDao::UpdateLocalizedDescriptionFromPaymentSource(
    const std::string& itemSku, const std::string& localizedDescription)
{
    return forEachItem([&](Item& item) {
        if (item.Sku == itemSku)
            item.SetLocalizedDescriptionFromPaymentSource(localizedDescription);
    });
}

// ---- Currencies ----

ConfigurationDataFileDao::ConfigurationDataFileDao()
    : SingleEntryFileStore(DatabaseType::ConfigurationData)
{
}

void ConfigurationDataFileDao::WipeAll()
{
    wipeEntry();
}

bool ConfigurationDataFileDao::SetCurrencies(const CurrencyList& currencies)
{
    // Currencies are compared position by position, because their order gives them their ordinals.
    // With two stored and three given, the sizes differ and the list is written without comparing
    // any; the size test also keeps the index inside both lists.
    const CurrencyList stored = GetCurrencies();
    bool same = stored.size() == currencies.size();
    for (std::size_t i = 0; same && i < stored.size(); ++i)
        same = stored[i]->IsExactMatch(*currencies[i]);
    if (!same)
        writeEach(entryType, currencies);
    return true;
}

CurrencyList ConfigurationDataFileDao::GetCurrencies()
{
    return readEach<Currency>(entryType);
}

void ConfigurationDataInMemoryDao::WipeAll()
{
    currencies.set({});
}

bool ConfigurationDataInMemoryDao::SetCurrencies(const CurrencyList& value)
{
    currencies.set(value);
    return true;
}

CurrencyList ConfigurationDataInMemoryDao::GetCurrencies()
{
    return currencies.get();
}

// ---- Goods ----

GoodsFileDao::GoodsFileDao()
    : SingleEntryFileStore(DatabaseType::Goods)
{
}

void GoodsFileDao::WipeAll()
{
    wipeEntry();
}

bool GoodsFileDao::SetGoods(const GoodList& goods)
{
    writeEach(entryType, goods);
    return true;
}

bool GoodsFileDao::AddGoods(const GoodList& goods)
{
    // With a and b stored and a new b and c given, the map ends as a, new b, c, and that whole
    // list is written back.
    platform::OrderedMap<std::string, std::shared_ptr<Good>> byCode;
    for (const auto& good : GetGoods())
        byCode.set(codeOf(*good), good);
    for (const auto& good : goods)
        byCode.set(codeOf(*good), good);
    writeEach(entryType, byCode.values());
    return true;
}

GoodList GoodsFileDao::GetGoods()
{
    return readEach<Good>(entryType);
}

void GoodsInMemoryDao::WipeAll()
{
    goods.set({});
}

bool GoodsInMemoryDao::SetGoods(const GoodList& value)
{
    // The map is built before the lock is taken, so readers see the old goods or the new ones, not
    // a half-filled map. Of two goods with the same code the later one stays, whereas the file
    // store writes the list as given.
    GoodsByCode byCode;
    for (const auto& good : value)
        byCode.set(codeOf(*good), good);
    goods.set(std::move(byCode));
    return true;
}

bool GoodsInMemoryDao::AddGoods(const GoodList& value)
{
    goods.with([&](GoodsByCode& byCode) {
        for (const auto& good : value)
            byCode.set(codeOf(*good), good);
    });
    return true;
}

GoodList GoodsInMemoryDao::GetGoods()
{
    return goods.with([](const GoodsByCode& byCode) { return byCode.values(); });
}

// ---- Counters ----

CountersFileDao::CountersFileDao()
    : SingleEntryFileStore(DatabaseType::Counters)
{
}

void CountersFileDao::SetCountersCollection(const std::shared_ptr<CountersCollection>& collection)
{
    files().WriteOne(entryType, collection->ToDictionary());
}

std::shared_ptr<CountersCollection> CountersFileDao::GetCountersCollection()
{
    const auto collection = CountersCollection::FromDictionary(files().ReadOne(entryType));
    return collection ? collection : std::make_shared<CountersCollection>();
}

void CountersFileDao::WipeAll()
{
    wipeEntry();
}

CountersInMemoryDao::CountersInMemoryDao()
    : countersCollection(std::make_shared<CountersCollection>())
{
}

void CountersInMemoryDao::AddCounter(const Counter& counter)
{
    activeCounters.with([&](platform::List<Counter>& active) { active.push_back(counter); });
}

bool CountersInMemoryDao::ActiveCountersExist()
{
    return activeCounters.with([](const platform::List<Counter>& active) { return !active.empty(); });
}

// Gives the live totals, not a copy: later counts are added to the same object. The totals must
// not be null here; the constructor provides the first ones.
std::shared_ptr<CountersCollection> CountersInMemoryDao::PrepareCountersForSync()
{
    // The new counts stay locked until they are in the totals, so that none is counted twice or lost.
    return activeCounters.with([&](platform::List<Counter>& active) {
        // The lock on the totals is taken inside the lock on the new counts. Code that needs both
        // must keep this order, or two threads could wait for each other.
        const auto prepared = countersCollection.with([&](const std::shared_ptr<CountersCollection>& totals) {
            totals->AddCounters(active);
            return totals;
        });
        active.clear();
        return prepared;
    });
}

std::shared_ptr<CountersCollection> CountersInMemoryDao::GetCountersCollection()
{
    return countersCollection.get();
}

void CountersInMemoryDao::SetCountersCollection(const std::shared_ptr<CountersCollection>& value)
{
    countersCollection.set(value);
}

// Empties the totals in place, so anyone still holding the pointer from PrepareCountersForSync
// sees them emptied too. Counts not yet prepared stay.
void CountersInMemoryDao::WipeCountersCollection()
{
    countersCollection.with([](const std::shared_ptr<CountersCollection>& totals) {
        if (totals)
            totals->WipeAll();
    });
}

void CountersInMemoryDao::WipeAll()
{
    activeCounters.set({});
    WipeCountersCollection();
}

} // namespace economy
