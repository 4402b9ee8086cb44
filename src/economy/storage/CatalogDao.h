#pragma once

#include "economy/model/Counter.h"
#include "economy/model/EconomyPlayerData.h"
#include "economy/storage/LocalStorage.h"
#include "economy/storage/LockedValue.h"
#include "economy/storage/StoredEntries.h"

#include <memory>
#include <string>

namespace economy {

/// The catalog that the economy service last sent.
class CatalogDataAccessObject {
public:
    virtual ~CatalogDataAccessObject() = default;

    virtual void WipeAll() = 0;
    virtual bool SetCatalog(const std::shared_ptr<Catalog>& catalog) = 0;
    virtual std::shared_ptr<Catalog> GetCatalog() = 0;
    virtual bool UpdateLocalizedPriceFromPaymentSource(
        const std::string& itemSku, const std::shared_ptr<Price>& localizedPrice) = 0;
    virtual bool UpdateLocalizedNameFromPaymentSource(const std::string& itemSku, const std::string& localizedName) = 0;
    virtual bool UpdateLocalizedDescriptionFromPaymentSource(
        const std::string& itemSku, const std::string& localizedDescription) = 0;
};

/// The currencies, in their order.
class ConfigurationDataAccessObject {
public:
    virtual ~ConfigurationDataAccessObject() = default;

    virtual void WipeAll() = 0;
    virtual bool SetCurrencies(const CurrencyList& currencies) = 0;
    virtual CurrencyList GetCurrencies() = 0;
};

/// The definitions of the goods.
class GoodsDataAccessObject {
public:
    virtual ~GoodsDataAccessObject() = default;

    virtual void WipeAll() = 0;
    virtual bool SetGoods(const GoodList& goods) = 0;
    virtual bool AddGoods(const GoodList& goods) = 0;
    virtual GoodList GetGoods() = 0;
};

/// The catalog in its stored record. Store texts are applied to the catalog in memory and saved whole, so the
/// updates are not offered here.
class CatalogFileDao : SingleEntryFileStore {
public:
    CatalogFileDao();

    void WipeAll();
    bool SetCatalog(const std::shared_ptr<Catalog>& catalog);
    std::shared_ptr<Catalog> GetCatalog();
    /// These throw FeatureNotSupportedException.
    bool UpdateLocalizedPriceFromPaymentSource(
        const std::string& itemSku, const std::shared_ptr<Price>& localizedPrice);
    bool UpdateLocalizedNameFromPaymentSource(const std::string& itemSku, const std::string& localizedName);
    bool UpdateLocalizedDescriptionFromPaymentSource(
        const std::string& itemSku, const std::string& localizedDescription);
};

class CatalogInMemoryDao : public CatalogDataAccessObject {
public:
    void WipeAll() override;
    bool SetCatalog(const std::shared_ptr<Catalog>& catalog) override;
    std::shared_ptr<Catalog> GetCatalog() override;
    /// An item whose SKU is the given one takes the price as its localized price, and one whose original SKU is,
    /// as its original localized price.
    bool UpdateLocalizedPriceFromPaymentSource(
        const std::string& itemSku, const std::shared_ptr<Price>& localizedPrice) override;
    /// The same with the store's text of the price.
    bool UpdateLocalizedPriceFromPaymentSource(const std::string& itemSku, const std::string& price);
    bool UpdateLocalizedNameFromPaymentSource(const std::string& itemSku, const std::string& localizedName) override;
    bool UpdateLocalizedDescriptionFromPaymentSource(
        const std::string& itemSku, const std::string& localizedDescription) override;

private:
    /// Hands each item of the catalog to `visit`, under the catalog's lock; without a catalog there is nothing to do.
    template <typename Visit>
    bool forEachItem(Visit visit);

    LockedValue<std::shared_ptr<Catalog>> catalog;
};

class ConfigurationDataFileDao : public ConfigurationDataAccessObject, SingleEntryFileStore {
public:
    ConfigurationDataFileDao();

    void WipeAll() override;
    /// Writes nothing when the stored currencies are the same.
    bool SetCurrencies(const CurrencyList& currencies) override;
    CurrencyList GetCurrencies() override;
};

class ConfigurationDataInMemoryDao : public ConfigurationDataAccessObject {
public:
    void WipeAll() override;
    bool SetCurrencies(const CurrencyList& currencies) override;
    CurrencyList GetCurrencies() override;

private:
    LockedValue<CurrencyList> currencies;
};

class GoodsFileDao : SingleEntryFileStore {
public:
    GoodsFileDao();

    void WipeAll();
    bool SetGoods(const GoodList& goods);
    /// The stored goods with the given ones put in by code: a known code keeps its place, a new one goes last.
    bool AddGoods(const GoodList& goods);
    GoodList GetGoods();
};

class GoodsInMemoryDao : public GoodsDataAccessObject {
public:
    void WipeAll() override;
    bool SetGoods(const GoodList& goods) override;
    bool AddGoods(const GoodList& goods) override;
    GoodList GetGoods() override;

private:
    using GoodsByCode = platform::OrderedMap<std::string, std::shared_ptr<Good>>;
    LockedValue<GoodsByCode> goods;
};

/// The counted totals that wait to be sent, as the next start-up loads them back after a failed send.
class CountersFileDao : SingleEntryFileStore {
public:
    CountersFileDao();

    void SetCountersCollection(const std::shared_ptr<CountersCollection>& collection);
    std::shared_ptr<CountersCollection> GetCountersCollection();
    void WipeAll();
};

/// New counts, and the totals prepared from them for sending.
class CountersInMemoryDao {
public:
    CountersInMemoryDao();

    void AddCounter(const Counter& counter);
    bool ActiveCountersExist();
    /// Adds the new counts into the totals, forgets them, and gives the totals themselves.
    std::shared_ptr<CountersCollection> PrepareCountersForSync();
    std::shared_ptr<CountersCollection> GetCountersCollection();
    void SetCountersCollection(const std::shared_ptr<CountersCollection>& countersCollection);
    void WipeCountersCollection();
    void WipeAll();

private:
    LockedValue<platform::List<Counter>> activeCounters;
    LockedValue<std::shared_ptr<CountersCollection>> countersCollection;
};

} // namespace economy
