#include "economy/storage/CatalogDao.h"

#include "economy/core/EconomyExceptions.h"
#include "economy/model/Catalog.h"
#include "economy/model/CountersCollection.h"
#include "economy/model/Currency.h"
#include "economy/model/Item.h"
#include "economy/storage/StoredEntries.h"

namespace economy {

using platform::Value;
using DatabaseType = FileUtil::DatabaseType;
using entries::createWhenMissing;
using entries::files;
using entries::recreateWhenPresent;

namespace {

template <typename Record>
platform::List<std::shared_ptr<Record>> readEach(DatabaseType type)
{
    platform::List<std::shared_ptr<Record>> records;
    for (const Value& line : files().Read(type)) {
        if (auto record = Record::FromDictionary(line.as<JsonMap>()))
            records.push_back(record);
    }
    return records;
}

template <typename Record>
void writeEach(DatabaseType type, const platform::List<std::shared_ptr<Record>>& records)
{
    JsonValues lines;
    lines.reserve(records.size());
    for (const auto& record : records)
        lines.push_back(record->ToDictionary());
    files().Write(type, lines);
}

std::string codeOf(const Good& good)
{
    return good.Code.value_or("");
}

} // namespace

// ---- Catalog ----

CatalogFileDao::CatalogFileDao()
{
    createWhenMissing(DatabaseType::Catalog);
}

void CatalogFileDao::WipeAll()
{
    recreateWhenPresent(DatabaseType::Catalog);
}

bool CatalogFileDao::SetCatalog(const std::shared_ptr<Catalog>& catalog)
{
    files().WriteOne(DatabaseType::Catalog, catalog->ToDictionary());
    return true;
}

std::shared_ptr<Catalog> CatalogFileDao::GetCatalog()
{
    const auto catalog = Catalog::FromDictionary(files().ReadOne(DatabaseType::Catalog));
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
    std::lock_guard lock(catalogLock);
    catalog = std::make_shared<Catalog>();
}

bool CatalogInMemoryDao::SetCatalog(const std::shared_ptr<Catalog>& value)
{
    std::lock_guard lock(catalogLock);
    catalog = value;
    return true;
}

std::shared_ptr<Catalog> CatalogInMemoryDao::GetCatalog()
{
    std::lock_guard lock(catalogLock);
    return catalog;
}

bool CatalogInMemoryDao::UpdateLocalizedPriceFromPaymentSource(
    const std::string& itemSku, const std::shared_ptr<Price>& localizedPrice)
{
    std::lock_guard lock(catalogLock);
    if (!catalog)
        return true;
    for (const auto& item : catalog->AllItems()) {
        if (item->Sku == itemSku)
            item->SetLocalizedPriceFromPaymentSource(localizedPrice);
        if (item->OriginalSku == itemSku)
            item->SetOriginalLocalizedPriceFromPaymentSource(localizedPrice);
    }
    return true;
}

bool CatalogInMemoryDao::UpdateLocalizedPriceFromPaymentSource(const std::string& itemSku, const std::string& price)
{
    std::lock_guard lock(catalogLock);
    if (!catalog)
        return true;
    for (const auto& item : catalog->AllItems()) {
        if (item->Sku == itemSku)
            item->SetLocalizedPriceFromPaymentSource(price);
        if (item->OriginalSku == itemSku)
            item->SetOriginalLocalizedPriceFromPaymentSource(price);
    }
    return true;
}

bool CatalogInMemoryDao::UpdateLocalizedNameFromPaymentSource(
    const std::string& itemSku, const std::string& localizedName)
{
    std::lock_guard lock(catalogLock);
    if (!catalog)
        return true;
    for (const auto& item : catalog->AllItems()) {
        if (item->Sku == itemSku)
            item->SetLocalizedNameFromPaymentSource(localizedName);
    }
    return true;
}

bool CatalogInMemoryDao::UpdateLocalizedDescriptionFromPaymentSource(
    const std::string& itemSku, const std::string& localizedDescription)
{
    std::lock_guard lock(catalogLock);
    if (!catalog)
        return true;
    for (const auto& item : catalog->AllItems()) {
        if (item->Sku == itemSku)
            item->SetLocalizedDescriptionFromPaymentSource(localizedDescription);
    }
    return true;
}

// ---- Currencies ----

ConfigurationDataFileDao::ConfigurationDataFileDao()
{
    createWhenMissing(DatabaseType::ConfigurationData);
}

void ConfigurationDataFileDao::WipeAll()
{
    recreateWhenPresent(DatabaseType::ConfigurationData);
}

bool ConfigurationDataFileDao::SetCurrencies(const CurrencyList& currencies)
{
    const CurrencyList stored = GetCurrencies();
    bool same = stored.size() == currencies.size();
    for (std::size_t i = 0; same && i < stored.size(); ++i)
        same = stored[i]->IsExactMatch(*currencies[i]);
    if (!same)
        writeEach(DatabaseType::ConfigurationData, currencies);
    return true;
}

CurrencyList ConfigurationDataFileDao::GetCurrencies()
{
    return readEach<Currency>(DatabaseType::ConfigurationData);
}

void ConfigurationDataInMemoryDao::WipeAll()
{
    std::lock_guard lock(currenciesLock);
    currencies.clear();
}

bool ConfigurationDataInMemoryDao::SetCurrencies(const CurrencyList& value)
{
    std::lock_guard lock(currenciesLock);
    currencies = value;
    return true;
}

CurrencyList ConfigurationDataInMemoryDao::GetCurrencies()
{
    std::lock_guard lock(currenciesLock);
    return currencies;
}

// ---- Goods ----

GoodsFileDao::GoodsFileDao()
{
    createWhenMissing(DatabaseType::Goods);
}

void GoodsFileDao::WipeAll()
{
    recreateWhenPresent(DatabaseType::Goods);
}

bool GoodsFileDao::SetGoods(const GoodList& goods)
{
    writeEach(DatabaseType::Goods, goods);
    return true;
}

bool GoodsFileDao::AddGoods(const GoodList& goods)
{
    platform::OrderedMap<std::string, std::shared_ptr<Good>> byCode;
    for (const auto& good : GetGoods())
        byCode.set(codeOf(*good), good);
    for (const auto& good : goods)
        byCode.set(codeOf(*good), good);
    writeEach(DatabaseType::Goods, byCode.values());
    return true;
}

GoodList GoodsFileDao::GetGoods()
{
    return readEach<Good>(DatabaseType::Goods);
}

void GoodsInMemoryDao::WipeAll()
{
    std::lock_guard lock(goodsLock);
    goods = {};
}

bool GoodsInMemoryDao::SetGoods(const GoodList& value)
{
    std::lock_guard lock(goodsLock);
    goods = {};
    for (const auto& good : value)
        goods.set(codeOf(*good), good);
    return true;
}

bool GoodsInMemoryDao::AddGoods(const GoodList& value)
{
    std::lock_guard lock(goodsLock);
    for (const auto& good : value)
        goods.set(codeOf(*good), good);
    return true;
}

GoodList GoodsInMemoryDao::GetGoods()
{
    std::lock_guard lock(goodsLock);
    return goods.values();
}

// ---- Counters ----

CountersFileDao::CountersFileDao()
{
    createWhenMissing(DatabaseType::Counters);
}

void CountersFileDao::SetCountersCollection(const std::shared_ptr<CountersCollection>& collection)
{
    files().WriteOne(DatabaseType::Counters, collection->ToDictionary());
}

std::shared_ptr<CountersCollection> CountersFileDao::GetCountersCollection()
{
    const auto collection = CountersCollection::FromDictionary(files().ReadOne(DatabaseType::Counters));
    return collection ? collection : std::make_shared<CountersCollection>();
}

void CountersFileDao::WipeAll()
{
    recreateWhenPresent(DatabaseType::Counters);
}

CountersInMemoryDao::CountersInMemoryDao()
    : countersCollection(std::make_shared<CountersCollection>())
{
}

void CountersInMemoryDao::AddCounter(const Counter& counter)
{
    std::lock_guard lock(activeCountersLock);
    activeCounters.push_back(counter);
}

bool CountersInMemoryDao::ActiveCountersExist()
{
    std::lock_guard lock(activeCountersLock);
    return !activeCounters.empty();
}

std::shared_ptr<CountersCollection> CountersInMemoryDao::PrepareCountersForSync()
{
    std::lock_guard activeLock(activeCountersLock);
    std::shared_ptr<CountersCollection> prepared;
    {
        std::lock_guard lock(collectionLock);
        countersCollection->AddCounters(activeCounters);
        prepared = countersCollection;
    }
    activeCounters.clear();
    return prepared;
}

std::shared_ptr<CountersCollection> CountersInMemoryDao::GetCountersCollection()
{
    std::lock_guard lock(collectionLock);
    return countersCollection;
}

void CountersInMemoryDao::SetCountersCollection(const std::shared_ptr<CountersCollection>& value)
{
    std::lock_guard lock(collectionLock);
    countersCollection = value;
}

void CountersInMemoryDao::WipeCountersCollection()
{
    std::lock_guard lock(collectionLock);
    if (countersCollection)
        countersCollection->WipeAll();
}

void CountersInMemoryDao::WipeAll()
{
    {
        std::lock_guard lock(activeCountersLock);
        activeCounters.clear();
    }
    WipeCountersCollection();
}

} // namespace economy
