/*
 * Builds virtual transactions from catalog items and computes the digest that signs them. The
 * Prepare methods begin a transaction and fill in its adjustments, with addPrice adding the cost;
 * CreateVirtualTransaction and PurchaseVirtualGift then commit it at once or just incur it,
 * depending on the checkpoint. IncurTransaction later asks for the digest, which is a keyed hash
 * over the identifier, the date and either the item's SKU or a text form of the adjustments.
 */
#include "economy/transactions/EconomyTransaction.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Item.h"
#include "economy/model/Purchase.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"
#include "economy/store/CryptoUtils.h"
#include "economy/tracking/TrackHelper.h"
#include "platform/base/Strings.h"

#include <cmath>
#include <stdexcept>

namespace economy {

using Type = AccountAdjustmentRecordType;

namespace {

std::string lowerCase(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

// Adds the cost as a reduction. Just the currency code of the price argument is used; the amount
// comes from the item's own virtual price in that currency. A free item or a null price adds
// nothing, so callers must not pass null for an item that has to be paid for.
void EconomyTransaction::addPrice(
    const std::shared_ptr<Item>& item, const std::shared_ptr<Price>& price, int64_t quantity)
{
    if (item->IsFree || !price)
        return;
    // An item sold in a currency it has no price in cannot be paid for: nothing is begun on the account.
    const std::shared_ptr<Price> virtualPrice =
        price->CurrencyCode ? item->GetVirtualPrice(*price->CurrencyCode) : nullptr;
    if (!virtualPrice) {
        // Ends the transaction before the throw, so that the object is not left open with an
        // unpaid item in it.
        inTransaction = false;
        throw std::invalid_argument(
            "Item " + item->Sku + " has no virtual price in " + price->CurrencyCode.value_or("no currency"));
    }
    // The unit price is cut to a whole number before it is multiplied: a price of 2.9 for a
    // quantity of 3 costs 2 * 3 = 6, not 8.
    const auto amount = static_cast<int64_t>(std::trunc(virtualPrice->Value.toDouble()));
    ApplyAdjustment(
        std::make_shared<AccountAdjustmentRecord>(Type::ReduceCurrency, *price->CurrencyCode, amount * quantity));
}

void EconomyTransaction::PrepareVirtualTransaction(const std::shared_ptr<Item>& item,
    const std::shared_ptr<Price>& price, int64_t quantity, int32_t checkpoint, int32_t track)
{
    auto purchase = std::make_shared<VirtualPurchase>(*item, price, quantity);
    // The begin must come before the adjustments, since ApplyAdjustment throws without an open
    // transaction. The reason is the stereotype's enum name in lower case.
    BeginTransaction(purchase, lowerCase(std::string(platform::enumName(item->Stereotype))), checkpoint, track,
        Snid::None, std::nullopt, false, false);
    // New records are made because the item's own ones describe a single unit and belong to the
    // item. An adjustment of 5 bought 3 times becomes 15.
    for (const auto& adjustment : item->Adjustments)
        ApplyAdjustment(std::make_shared<AccountAdjustmentRecord>(
            adjustment->Type(), adjustment->Code(), adjustment->Amount() * quantity, 0));
    addPrice(item, price, quantity);
}

std::string EconomyTransaction::CreateVirtualTransaction(const std::shared_ptr<Item>& item,
    const std::shared_ptr<Price>& price, int64_t quantity, int32_t checkpoint, int32_t track)
{
    switch (item->Stereotype) {
    case Stereotype::Purchasable:
        TrackHelper::LogVirtualTransactionInitiated(VirtualTransactionType::Purchase);
        break;
    case Stereotype::Reward:
        TrackHelper::LogVirtualTransactionInitiated(VirtualTransactionType::Reward);
        break;
    case Stereotype::Spend:
        TrackHelper::LogVirtualTransactionInitiated(VirtualTransactionType::Spend);
        break;
    case Stereotype::Exchange:
        TrackHelper::LogVirtualTransactionInitiated(VirtualTransactionType::Exchange);
        break;
    // A subscription is not counted as initiated, but is otherwise handled like the other
    // stereotypes.
    case Stereotype::Subscription:
        break;
    }
    PrepareVirtualTransaction(item, price, quantity, checkpoint, track);
    // Copied before the incur, which may give this object back to the pool. The identifier is
    // returned even when the transaction was discarded, so it does not prove success.
    const std::string identifier = transactionIdentifier;
    // A negative checkpoint commits now, with logging off because the start was counted above.
    // Zero or more leaves the transaction incurred until a commit for that checkpoint or a later
    // one.
    if (checkpoint < 0)
        CommitTransaction(false);
    else
        IncurTransaction();
    return identifier;
}

// The item's adjustments are not applied, because the goods are for the receiver: the sender's
// account gets the price alone. The checkpoint argument is ignored.
void EconomyTransaction::PrepareVirtualPurchaseGift(const std::shared_ptr<Item>& item,
    const std::shared_ptr<Price>& price, int64_t quantity, int32_t, int32_t track, Snid receiverSnid, Text receiverQid)
{
    auto purchase = std::make_shared<VirtualPurchase>(*item, price, quantity);
    // A gift belongs to no checkpoint: the next commit of incurred transactions takes it whatever its checkpoint.
    BeginTransaction(purchase, "gift", -1, track, receiverSnid, std::move(receiverQid), false, false);
    addPrice(item, price, quantity);
}

std::string EconomyTransaction::PurchaseVirtualGift(const std::shared_ptr<Item>& item,
    const std::shared_ptr<Price>& price, int64_t quantity, int32_t checkpoint, int32_t track, Snid receiverSnid,
    Text receiverQid)
{
    TrackHelper::LogVirtualTransactionInitiated(VirtualTransactionType::Gift);
    PrepareVirtualPurchaseGift(item, price, quantity, checkpoint, track, receiverSnid, std::move(receiverQid));
    const std::string identifier = transactionIdentifier;
    // The caller's checkpoint still decides between commit and incur, although the record itself
    // holds -1.
    if (checkpoint < 0)
        CommitTransaction(false);
    else
        IncurTransaction();
    return identifier;
}

std::string EconomyTransaction::GetEconomyDigestForVirtualTransaction() const
{
    // Gifts and purchases are signed over the item's SKU, other transactions over their
    // adjustments.
    if (transactionRecord->IsGift() || transactionRecord->IsPurchase())
        return GetEconomyDigestForVirtualTransactionWithItem();
    return GetEconomyDigestForVirtualTransactionWithoutItem(GetAdjustmentsStringForReceipt());
}

std::string EconomyTransaction::GetEconomyDigestForVirtualTransactionWithItem() const
{
    // The cast gives null for an absent purchase as well as for one of another kind, so both end
    // in the exception.
    auto purchase = std::dynamic_pointer_cast<VirtualPurchase>(transactionRecord->Purchase);
    if (!purchase)
        throw std::logic_error("Purchase must be of type virtual");
    const std::string sku = purchase->ItemSku.value_or("");
    const std::string receipt =
        transactionIdentifier + "---" + DateUtils::DateToISO8601(transactionRecord->Date).value_or("") + "---" + sku;
    EconomyLog::i(LOG_TAG, "Transaction " + transactionIdentifier + " for " + sku);
    return EncodeReceipt(receipt);
}

std::string EconomyTransaction::GetEconomyDigestForVirtualTransactionWithoutItem(const std::string& adjustments) const
{
    const std::string receipt = transactionIdentifier + "---"
        + DateUtils::DateToISO8601(transactionRecord->Date).value_or("") + "---" + adjustments;
    EconomyLog::i(LOG_TAG, "Transaction " + transactionIdentifier + " for " + adjustments);
    return EncodeReceipt(receipt);
}

// Writes one signed amount per known currency in ordinal order, then the separator, then code and
// value pairs for the goods. With three currencies, a grant of 50 in the one with ordinal 1 and a
// grant of 2 of the good "sword", the text is "0,50,0---sword,2". The separator is written even
// when there are no goods. Since the text is signed, a change to order or separators changes the
// digest.
std::string EconomyTransaction::GetAdjustmentsStringForReceipt() const
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    const int32_t currencies = storage.GetNumberOfCurrencies();
    const auto currencyAdjustments = transactionRecord->CurrencyAdjustmentRecords();
    std::string text;
    for (int32_t ordinal = 0; ordinal < currencies; ++ordinal) {
        // A currency that the transaction does not touch keeps its place as 0, so that position
        // alone identifies the currency.
        int64_t amount = 0;
        for (const auto& adjustment : currencyAdjustments) {
            if (storage.GetCurrencyOrdinal(adjustment->Code()) == ordinal) {
                amount = adjustment->GetAmountPlusOrMinus();
                break;
            }
        }
        text += std::to_string(amount);
        if (ordinal + 1 < currencies)
            text += ",";
    }
    text += "---";
    bool first = true;
    for (const auto& adjustment : transactionRecord->GoodAdjustmentRecords()) {
        if (!first)
            text += ",";
        first = false;
        // A good granted for a time is written with its duration in place of its amount.
        const int64_t value = adjustment->Duration() != 0 ? adjustment->Duration() : adjustment->GetAmountPlusOrMinus();
        text += adjustment->Code() + "," + std::to_string(value);
    }
    return text;
}

std::string EconomyTransaction::EncodeReceipt(const std::string& receipt)
{
    return CryptoUtils::HmacForKeyAndData(EconomyConfiguration::GetInstance().ClientReceiptKey(), receipt);
}

} // namespace economy
