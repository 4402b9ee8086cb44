#pragma once

#include "platform/base/DateTime.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace economy {

class AccountAdjustmentRecord;
class Cohort;
class Currency;

using BalanceList = platform::List<int64_t>;
using AmountsByCode = platform::OrderedMap<std::string, int64_t>;
using ExpiriesByCode = platform::OrderedMap<std::string, platform::DateTime>;
using CohortList = platform::List<std::shared_ptr<Cohort>>;
using CurrencyList = platform::List<std::shared_ptr<Currency>>;

/// One snapshot of the player's holdings as the economy service vouches for them: balances, goods and their expiries,
/// cohorts, and the service's signatures over them.
class EconomyPlayerData {
public:
    /// From the service's form, whose balances follow the order of the currencies.
    EconomyPlayerData(BalanceList balances, AmountsByCode inventory, CohortList cohorts,
        ExpiriesByCode inventoryExpiries, CurrencyList currencies, std::optional<std::string> balanceSignature,
        std::optional<std::string> inventorySignature, std::optional<std::string> inventoryExpiriesSignature);
    /// From the stored form, whose balances are keyed by currency code.
    EconomyPlayerData(AmountsByCode balances, AmountsByCode inventory, CohortList cohorts,
        ExpiriesByCode inventoryExpiries, CurrencyList currencies, std::optional<std::string> balanceSignature,
        std::optional<std::string> inventorySignature, std::optional<std::string> inventoryExpiriesSignature);

    /// The balances by code of the currencies that the list reaches; a code given twice keeps the later balance.
    static AmountsByCode GetKeyedBalances(const BalanceList& balances, const CurrencyList& currencies);
    /// One balance for each currency, 0 where the map has none.
    static BalanceList GetNonKeyedBalances(const AmountsByCode& balances, const CurrencyList& currencies);

    /// A copy with its own collections, rebuilt from the balance list.
    std::shared_ptr<EconomyPlayerData> Clone() const;

    void AdjustCurrency(const AccountAdjustmentRecord& adjustment);
    /// A timed grant moves the expiry on by its duration in seconds; any other adjustment changes the quantity.
    void AdjustGood(const AccountAdjustmentRecord& adjustment, platform::DateTime now);
    void SetCurrency(const AccountAdjustmentRecord& adjustment);
    void SetGood(const AccountAdjustmentRecord& adjustment, platform::DateTime now);
    /// Every listed currency at 0 and no goods.
    void ClearAll(const CurrencyList& currencies);

    const BalanceList& Balances() const { return balances; }
    void SetBalances(BalanceList value) { balances = std::move(value); }
    const AmountsByCode& KeyedBalances() const { return keyedBalances; }
    void SetKeyedBalances(AmountsByCode value) { keyedBalances = std::move(value); }
    const AmountsByCode& Inventory() const { return inventory; }
    void SetInventory(AmountsByCode value) { inventory = std::move(value); }
    const CohortList& Cohorts() const { return cohorts; }
    void SetCohorts(CohortList value) { cohorts = std::move(value); }
    const ExpiriesByCode& InventoryExpiries() const { return inventoryExpiries; }
    void SetInventoryExpiries(ExpiriesByCode value) { inventoryExpiries = std::move(value); }
    const CurrencyList& Currencies() const { return currencies; }
    void SetCurrencies(CurrencyList value) { currencies = std::move(value); }
    const std::optional<std::string>& BalanceSignature() const { return balanceSignature; }
    void SetBalanceSignature(std::optional<std::string> value) { balanceSignature = std::move(value); }
    const std::optional<std::string>& InventorySignature() const { return inventorySignature; }
    void SetInventorySignature(std::optional<std::string> value) { inventorySignature = std::move(value); }
    const std::optional<std::string>& InventoryExpiriesSignature() const { return inventoryExpiriesSignature; }
    void SetInventoryExpiriesSignature(std::optional<std::string> value)
    {
        inventoryExpiriesSignature = std::move(value);
    }

private:
    BalanceList balances;
    AmountsByCode keyedBalances;
    AmountsByCode inventory;
    CohortList cohorts;
    ExpiriesByCode inventoryExpiries;
    CurrencyList currencies;
    std::optional<std::string> balanceSignature;
    std::optional<std::string> inventorySignature;
    std::optional<std::string> inventoryExpiriesSignature;
};

} // namespace economy
