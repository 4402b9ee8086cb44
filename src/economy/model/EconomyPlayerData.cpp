/*
 * Holds balances in two forms, a list in currency order and a map by code, along with goods,
 * expiries and signatures. Construction fills both forms, but adjustments then change only the
 * map, the inventory and the expiries. The balance list and the signatures stay as they were given
 * until their setters are called.
 */
#include "economy/model/EconomyPlayerData.h"

#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Currency.h"

namespace economy {

using namespace platform;

namespace {

// A null currency or one without a code still gets a key, so it keeps its place when balances are
// matched by position.
std::string codeOf(const std::shared_ptr<Currency>& currency)
{
    return currency ? currency->Code().value_or("") : "";
}

} // namespace

EconomyPlayerData::EconomyPlayerData(BalanceList balances, AmountsByCode inventory, CohortList cohorts,
    ExpiriesByCode inventoryExpiries, CurrencyList currencies, std::optional<std::string> balanceSignature,
    std::optional<std::string> inventorySignature, std::optional<std::string> inventoryExpiriesSignature)
    : balances(std::move(balances))
    , inventory(std::move(inventory))
    , cohorts(std::move(cohorts))
    , inventoryExpiries(std::move(inventoryExpiries))
    , currencies(std::move(currencies))
    , balanceSignature(std::move(balanceSignature))
    , inventorySignature(std::move(inventorySignature))
    , inventoryExpiriesSignature(std::move(inventoryExpiriesSignature))
{
    // The members are read here because the parameters of the same names have already been moved
    // from.
    keyedBalances = GetKeyedBalances(this->balances, this->currencies);
}

// The currencies are copied, not moved, into the other constructor: another argument reads them
// too, and the order in which arguments are evaluated is not fixed.
EconomyPlayerData::EconomyPlayerData(AmountsByCode balances, AmountsByCode inventory, CohortList cohorts,
    ExpiriesByCode inventoryExpiries, CurrencyList currencies, std::optional<std::string> balanceSignature,
    std::optional<std::string> inventorySignature, std::optional<std::string> inventoryExpiriesSignature)
    : EconomyPlayerData(GetNonKeyedBalances(balances, currencies), std::move(inventory), std::move(cohorts),
          std::move(inventoryExpiries), currencies, std::move(balanceSignature), std::move(inventorySignature),
          std::move(inventoryExpiriesSignature))
{
    // The keyed form is kept as given, also for codes that no currency has.
    keyedBalances = std::move(balances);
}

AmountsByCode EconomyPlayerData::GetKeyedBalances(const BalanceList& balances, const CurrencyList& currencies)
{
    AmountsByCode keyed;
    int position = 0;
    for (const std::shared_ptr<Currency>& currency : currencies) {
        // A shorter list leaves the remaining currencies out instead of giving them 0: balances 5
        // and 7 for three currencies fill the first two codes only. Balances beyond the last
        // currency are ignored.
        if (position >= balances.count())
            break;
        keyed.set(codeOf(currency), balances[position++]);
    }
    return keyed;
}

// The result follows the order of the currencies, and codes that none of them has are dropped. For
// currencies A and B, a map with only B at 7 gives 0, 7.
BalanceList EconomyPlayerData::GetNonKeyedBalances(const AmountsByCode& balances, const CurrencyList& currencies)
{
    BalanceList list;
    for (const std::shared_ptr<Currency>& currency : currencies)
        list.push_back(balances.valueOr(codeOf(currency), 0));
    return list;
}

std::shared_ptr<EconomyPlayerData> EconomyPlayerData::Clone() const
{
    // The keyed balances are not passed on. The constructor derives them again from the balance
    // list, so amounts changed only in the map do not reach the copy.
    return std::make_shared<EconomyPlayerData>(balances, inventory, cohorts, inventoryExpiries, currencies,
        balanceSignature, inventorySignature, inventoryExpiriesSignature);
}

void EconomyPlayerData::AdjustCurrency(const AccountAdjustmentRecord& adjustment)
{
    // A currency that the balance list did not reach starts from nothing, as a good does.
    keyedBalances[adjustment.Code()] += adjustment.GetAmountPlusOrMinus();
}

void EconomyPlayerData::AdjustGood(const AccountAdjustmentRecord& adjustment, DateTime now)
{
    if (adjustment.Duration() != 0) {
        // The service counts a good's lifetime in seconds. A lapsed expiry is extended all the same.
        const DateTime* stored = inventoryExpiries.find(adjustment.Code());
        // A default date counts as no expiry, and the time then runs from now. With a stored
        // expiry of 12:00, a duration of 3600 gives 13:00, whatever the time is now.
        const DateTime from = stored && *stored != DateTime() ? *stored : now;
        inventoryExpiries.set(adjustment.Code(), from.addSeconds(static_cast<double>(adjustment.Duration())));
        // A timed grant leaves the quantity alone.
        return;
    }
    inventory[adjustment.Code()] += adjustment.GetAmountPlusOrMinus();
}

void EconomyPlayerData::SetCurrency(const AccountAdjustmentRecord& adjustment)
{
    // Replaces the total, where AdjustCurrency adds to it.
    keyedBalances.set(adjustment.Code(), adjustment.GetAmountPlusOrMinus());
}

// A duration counts from now and replaces any stored expiry, where AdjustGood would extend it.
// Only one of expiry and quantity changes in a call.
void EconomyPlayerData::SetGood(const AccountAdjustmentRecord& adjustment, DateTime now)
{
    if (adjustment.Duration() != 0)
        inventoryExpiries.set(adjustment.Code(), now.addSeconds(static_cast<double>(adjustment.Duration())));
    else
        inventory.set(adjustment.Code(), adjustment.GetAmountPlusOrMinus());
}

void EconomyPlayerData::ClearAll(const CurrencyList& currencies)
{
    // Only the listed currencies are zeroed. Other codes in the map keep their amounts, and the
    // cohorts stay too.
    for (const std::shared_ptr<Currency>& currency : currencies)
        keyedBalances.set(codeOf(currency), 0);
    inventory.clear();
    inventoryExpiries.clear();
}

} // namespace economy
