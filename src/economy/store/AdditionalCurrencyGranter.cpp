/*
 * Turns a grant of extra currency into a list of amounts and signs it for one purchase. The work
 * falls into two steps that meet in the purchase's extra data: the amounts are stored under one
 * key when the purchase is requested, and the signature is added under a second key once the
 * purchase has its transaction identifier. The signature covers both, so a change to either one
 * afterwards calls for signing again.
 */
#include "economy/store/AdditionalCurrencyGranter.h"

#include "economy/core/DictionaryUtils.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Purchase.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/CryptoUtils.h"
#include "platform/base/Format.h"

namespace economy {

void AdditionalCurrencyGranter::PrepareAdjustment(const JsonMap& additionalProperties, const Grant& grant)
{
    JsonList amounts = newJsonList();
    for (const int64_t amount : BuildCurrencyAdjustment(grant))
        amounts->push_back(amount);
    additionalProperties->set(ADDITIONAL_CURRENCY_GRANT_XDATA_KEY, amounts);
}

// The position in the list tells which currency an amount belongs to, so a skipped entry leaves
// its zero in place and never shortens the list. With three currencies and a grant of 50 for the
// one with ordinal 1, the result is 0, 50, 0.
platform::List<int64_t> AdditionalCurrencyGranter::BuildCurrencyAdjustment(const Grant& grant)
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    platform::List<int64_t> amounts;
    for (int32_t index = 0; index < storage.GetNumberOfCurrencies(); ++index)
        amounts.push_back(0);
    for (const auto& [code, amount] : grant) {
        if (!storage.GetCurrency(code)) {
            EconomyLog::i(LOG_TAG, "Additional currency does not exist. code=" + code);
            continue;
        }
        if (amount <= 0) {
            EconomyLog::i(
                LOG_TAG, "Additional currency is less than or equal to zero. quantity=" + longToString(amount));
            continue;
        }
        const int32_t ordinal = storage.GetCurrencyOrdinal(code);
        // The sign is tested before the cast, since a negative ordinal would turn into a huge
        // index.
        if (ordinal >= 0 && static_cast<size_t>(ordinal) < amounts.size())
            amounts[static_cast<size_t>(ordinal)] = amount;
    }
    return amounts;
}

void AdditionalCurrencyGranter::ApplySignature(RealMoneyPurchase& purchase)
{
    if (!purchase.XData || !purchase.XData->contains(ADDITIONAL_CURRENCY_GRANT_XDATA_KEY)) {
        EconomyLog::d("REAL_MONEY_PURCHASE", "Does not contain an additional currency grant.");
        return;
    }
    const LongList amounts = DictionaryUtils::GetLongList(purchase.XData, ADDITIONAL_CURRENCY_GRANT_XDATA_KEY);
    // Amounts that can't be read as a list are signed as an empty list.
    purchase.XData->set(ADDITIONAL_GRANT_SIGNATURE_XDATA_KEY,
        BuildSignature(purchase.TransactionIdentifier.value_or(""), amounts ? *amounts : platform::List<int64_t>()));
}

std::string AdditionalCurrencyGranter::BuildSignature(
    const std::string& transactionIdentifier, const platform::List<int64_t>& amounts)
{
    std::string joined;
    // The amounts 0, 50, 0 become "0,50,0", and with the identifier T1 the payload is
    // "T1---0,50,0---". Order and separators are part of what is signed, so changing them changes
    // every signature.
    for (size_t index = 0; index < amounts.size(); ++index)
        joined += (index > 0 ? "," : "") + longToString(amounts[index]);
    const std::string payload = platform::formatText("{0}---{1}---{2}", transactionIdentifier, joined, "");
    EconomyLog::d(LOG_TAG, "Additional grant signature payload is " + payload);
    const std::string signature =
        CryptoUtils::HmacForKeyAndData(EconomyConfiguration::GetInstance().ClientReceiptKey(), payload);
    // The signature itself stays out of the log, as every signature does.
    EconomyLog::d(LOG_TAG, "Additional grant signature was built.");
    return signature;
}

} // namespace economy
