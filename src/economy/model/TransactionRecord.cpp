/*
 * Keeps a transaction's adjustments netted by kind and code, answers questions about them and
 * converts the record to and from a map. Both constructors leave the adjustment list empty; it is
 * filled through AddAdjustment or, for a stored record, by FromDictionary. The filtered lists
 * share their elements with the record, so changing an adjustment through one of them changes the
 * record too.
 */
#include "economy/model/TransactionRecord.h"

#include "economy/core/DateUtils.h"
#include "economy/model/SerializingConstants.h"

namespace economy {

using Keys = SerializingConstants;

// Uses -1 for checkpoint and track and no receiver, the same values as the member defaults in the
// class.
TransactionRecord::TransactionRecord(Text transactionIdentifier, platform::DateTime date, TransactionStatus status,
    std::shared_ptr<economy::Purchase> purchase, Text reason)
    : TransactionRecord(std::move(transactionIdentifier), date, status, std::move(purchase), std::move(reason), -1, -1,
          Snid::None, std::nullopt, false, std::nullopt)
{
}

TransactionRecord::TransactionRecord(Text transactionIdentifier, platform::DateTime date, TransactionStatus status,
    std::shared_ptr<economy::Purchase> purchase, Text reason, int32_t checkpoint, int32_t track, Snid receiverSnid,
    Text receiverQid, bool transfer, Text economyDigest)
    : TransactionIdentifier(std::move(transactionIdentifier))
    , Date(date)
    , Status(status)
    , Purchase(std::move(purchase))
    , Reason(std::move(reason))
    , Checkpoint(checkpoint)
    , Track(track)
    , ReceiverSnid(receiverSnid)
    , ReceiverQid(std::move(receiverQid))
    , IsTransfer(transfer)
    , EconomyDigest(std::move(economyDigest))
{
}

// A dynamic_cast of a null pointer gives null, so a record without a purchase is neither virtual
// nor real.
bool TransactionRecord::IsVirtualPurchase() const
{
    return dynamic_cast<const VirtualPurchase*>(Purchase.get()) != nullptr;
}

bool TransactionRecord::IsRealPurchase() const
{
    return dynamic_cast<const RealMoneyPurchase*>(Purchase.get()) != nullptr;
}

// Looks at each adjustment by itself and does not sum across them: +5 of one code and -5 of
// another is not empty. A record without adjustments is.
bool TransactionRecord::IsEmpty() const
{
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : AdjustmentRecords) {
        if (adjustment && (adjustment->Amount() != 0 || adjustment->Duration() != 0))
            return false;
    }
    return true;
}

TransactionRecord::Adjustments TransactionRecord::CurrencyAdjustmentRecords() const
{
    Adjustments currencies;
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : AdjustmentRecords) {
        if (adjustment && adjustment->IsCurrencyAdjustment())
            currencies.push_back(adjustment);
    }
    return currencies;
}

TransactionRecord::Adjustments TransactionRecord::GoodAdjustmentRecords() const
{
    Adjustments goods;
    for (const std::shared_ptr<AccountAdjustmentRecord>& adjustment : AdjustmentRecords) {
        if (adjustment && adjustment->IsGoodAdjustment())
            goods.push_back(adjustment);
    }
    return goods;
}

// The code alone does not decide a match: a currency and a good with equal codes stay separate
// entries. An adjustment that is neither kind is appended without a search.
void TransactionRecord::AddAdjustment(const std::shared_ptr<AccountAdjustmentRecord>& adjustment)
{
    if (!adjustment)
        return;
    const bool currency = adjustment->IsCurrencyAdjustment();
    if (currency || adjustment->IsGoodAdjustment()) {
        for (const std::shared_ptr<AccountAdjustmentRecord>& existing : AdjustmentRecords) {
            const bool sameKind = currency ? existing->IsCurrencyAdjustment() : existing->IsGoodAdjustment();
            if (sameKind && existing->Code() == adjustment->Code()) {
                // Changes the stored object in place. An adjustment appended earlier is shared
                // with whoever passed it in, so that holder sees the combined values as well.
                existing->CombineWithAdjustment(*adjustment);
                return;
            }
        }
    }
    AdjustmentRecords.push_back(adjustment);
}

JsonMap TransactionRecord::ToDictionary() const
{
    JsonMap map = newJsonMap({{Keys::CLASS, Keys::TRANSACTION_RECORD},
        {Keys::TRANSACTION_IDENTIFIER, DictionaryUtils::ValueOf(TransactionIdentifier)},
        {Keys::DATE, DictionaryUtils::ValueOf(DateUtils::DateToISO8601(Date))},
        {Keys::STATUS, platform::enumName(Status)},
        {Keys::ADJUSTMENT_RECORDS, AccountAdjustmentRecord::ToDictionaries(AdjustmentRecords)}});
    // The key is left out when there is no purchase, which is what the contains test in
    // FromDictionary relies on. The optional texts below are written under their keys even when
    // absent.
    if (Purchase)
        map->set(Keys::PURCHASE, Purchase->ToDictionary());
    map->set(Keys::REASON, DictionaryUtils::ValueOf(Reason));
    map->set(Keys::CHECKPOINT, Checkpoint);
    map->set(Keys::TRACK, Track);
    map->set(Keys::RECEIVER_SNID, platform::enumName(ReceiverSnid));
    map->set(Keys::RECEIVER_QID, DictionaryUtils::ValueOf(ReceiverQid));
    map->set(Keys::TRANSFER, IsTransfer);
    map->set(Keys::ECONOMY_DIGEST, DictionaryUtils::ValueOf(EconomyDigest));
    return map;
}

std::shared_ptr<TransactionRecord> TransactionRecord::FromDictionary(const JsonMap& map)
{
    if (!map || map->empty())
        return nullptr;
    const Text identifier = DictionaryUtils::GetString(map, Keys::TRANSACTION_IDENTIFIER);
    const platform::DateTime date = DateUtils::DateFromISO8601(DictionaryUtils::GetString(map, Keys::DATE));
    const auto status = DictionaryUtils::GetEnum<TransactionStatus>(map, Keys::STATUS);
    // The namespace is needed because the bare name finds the data member Purchase here. In front
    // of "::" lookup considers no data members, so Purchase::FromDictionary below still means the
    // class.
    std::shared_ptr<economy::Purchase> purchase;
    if (map->contains(Keys::PURCHASE))
        purchase = Purchase::FromDictionary(DictionaryUtils::GetDictionary(map, Keys::PURCHASE));
    const Text reason = DictionaryUtils::GetString(map, Keys::REASON);
    const int32_t checkpoint = DictionaryUtils::GetInt(map, Keys::CHECKPOINT);
    const int32_t track = DictionaryUtils::GetInt(map, Keys::TRACK);
    const auto receiverSnid = DictionaryUtils::GetEnum<Snid>(map, Keys::RECEIVER_SNID);
    auto record = std::make_shared<TransactionRecord>(identifier, date, status, std::move(purchase), reason, checkpoint,
        track, receiverSnid, DictionaryUtils::GetString(map, Keys::RECEIVER_QID),
        DictionaryUtils::GetBool(map, Keys::TRANSFER), DictionaryUtils::GetString(map, Keys::ECONOMY_DIGEST));
    // Set afterwards because no constructor takes adjustments. The list is assigned as read,
    // without the folding that AddAdjustment does.
    record->AdjustmentRecords = AccountAdjustmentRecord::ListFromDictionary(map, Keys::ADJUSTMENT_RECORDS);
    return record;
}

} // namespace economy
