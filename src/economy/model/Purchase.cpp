/*
 * Builds the two kinds of purchase and moves them to and from their dictionary form. Writing goes
 * through the virtual ToDictionary, where CommonDictionary lays down the shared keys with a kind
 * tag and the derived class then adds its own. Reading runs the other way:
 * Purchase::FromDictionary picks the kind by that tag, and the chosen class makes a blank object,
 * lets ReadCommon fill the shared fields and reads the rest. The item SKU is a shared key but a
 * field of each derived class, so one helper takes it as an argument and the other returns it.
 */
#include "economy/model/Purchase.h"

#include "economy/core/DateUtils.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/Item.h"
#include "economy/model/SerializingConstants.h"
#include "economy/store/CryptoUtils.h"
#include "platform/engine/Time.h"

#include <limits>

namespace economy {

using platform::Value;
using Keys = SerializingConstants;

namespace {

// A missing price becomes an empty value, so its key is still written and the set of keys does not
// depend on the data.
Value priceValue(const std::shared_ptr<Price>& price)
{
    return price ? Value(price->ToDictionary()) : Value();
}

// Does for extra data what priceValue does for prices: a null map is stored as an empty value
// instead of a null map pointer.
Value mapValue(const JsonMap& map)
{
    return map ? Value(map) : Value();
}

// Gives the copy a price object of its own, so that changing one purchase's price leaves the other
// alone. Null stays null.
std::shared_ptr<Price> copyOf(const std::shared_ptr<Price>& price)
{
    return price ? std::make_shared<Price>(*price) : nullptr;
}

// Copies one level only: keys can be added or replaced in the copy without touching the source,
// but nested objects are still shared.
JsonMap copyOf(const JsonMap& map)
{
    return map ? std::make_shared<JsonObject>(*map) : nullptr;
}

/// The stored form keeps a 32-bit quantity; one beyond it is kept at the nearest end rather than wrapped around.
int32_t storedQuantity(int64_t quantity)
{
    // The limits are held as 64-bit numbers so that the comparison happens before any narrowing.
    constexpr int64_t lowest = std::numeric_limits<int32_t>::min();
    constexpr int64_t highest = std::numeric_limits<int32_t>::max();
    // For example, 3,000,000,000 is logged and stored as 2,147,483,647, while 2,147,483,647 itself
    // passes unchanged and without a warning.
    if (quantity < lowest || quantity > highest) {
        EconomyLog::w(Purchase::LOG_TAG, "Quantity out of range for storing: " + std::to_string(quantity));
        return static_cast<int32_t>(quantity < lowest ? lowest : highest);
    }
    return static_cast<int32_t>(quantity);
}

} // namespace

// Stamps the purchase with the current UTC time and leaves the quantity at its default of 1. A
// caller that knows the real time must set Timestamp afterwards.
Purchase::Purchase(Text transactionIdentifier, Text variantCode)
    : ItemVariantCode(std::move(variantCode))
    , Timestamp(platform::Time::utcNow())
    , TransactionIdentifier(std::move(transactionIdentifier))
{
}

// Takes a snapshot of the item's texts, but the extra data map is the item's own object, so a
// later change inside that map shows in both.
Purchase::Purchase(const Item& item, int64_t quantity)
    : ItemCode(item.Code)
    , ItemVariantCode(item.VariantCode)
    , ItemName(item.Name)
    , ItemDescription(item.Description)
    , Quantity(quantity)
    , Timestamp(platform::Time::utcNow())
    , TransactionIdentifier(CryptoUtils::GenerateGuid())
    , ItemXData(item.XData)
{
}

// The description comes first here, whereas the derived constructors take it after the name. All
// four leading texts have one type, so a wrong order compiles and only mixes up the fields.
Purchase::Purchase(Text itemDescription, Text itemCode, Text itemVariantCode, Text itemName, JsonMap itemXData,
    int64_t quantity, platform::DateTime timestamp, Text transactionIdentifier, bool restore)
    : ItemCode(std::move(itemCode))
    , ItemVariantCode(std::move(itemVariantCode))
    , ItemName(std::move(itemName))
    , ItemDescription(std::move(itemDescription))
    , Quantity(quantity)
    , Timestamp(timestamp)
    , TransactionIdentifier(std::move(transactionIdentifier))
    , ItemXData(std::move(itemXData))
    , IsRestore(restore)
{
}

std::shared_ptr<Purchase> Purchase::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    // The missing class is only logged; reading goes on, so such a map still yields a purchase.
    if (!map->contains(Keys::CLASS))
        EconomyLog::w(LOG_TAG, "Stored purchase without a class, read as a virtual purchase");
    // With no class the default is an empty optional, which never equals the tag. An unknown tag
    // also fails the comparison and falls through to the virtual kind, without a warning.
    if (DictionaryUtils::OptString(map, Keys::CLASS, std::nullopt) == Keys::REAL_MONEY_PURCHASE)
        return RealMoneyPurchase::FromDictionary(map);
    return VirtualPurchase::FromDictionary(map);
}

// Narrows only the stored quantity; the purchase in memory keeps its full 64-bit value.
JsonMap Purchase::CommonDictionary(const std::string& kind, const Text& itemSku) const
{
    return newJsonMap({{Keys::CLASS, kind}, {Keys::ITEM_CODE, DictionaryUtils::ValueOf(ItemCode)},
        {Keys::ITEM_VARIANT_CODE, DictionaryUtils::ValueOf(ItemVariantCode)},
        {Keys::ITEM_NAME, DictionaryUtils::ValueOf(ItemName)},
        {Keys::ITEM_DESCRIPTION, DictionaryUtils::ValueOf(ItemDescription)}, {Keys::QUANTITY, storedQuantity(Quantity)},
        {Keys::TIMESTAMP, DictionaryUtils::ValueOf(DateUtils::DateToISO8601(Timestamp))},
        {Keys::TRANSACTION_IDENTIFIER, DictionaryUtils::ValueOf(TransactionIdentifier)},
        {Keys::ITEM_XDATA, mapValue(ItemXData)}, {Keys::RESTORE, IsRestore},
        {Keys::ITEM_SKU, DictionaryUtils::ValueOf(itemSku)}});
}

// Overwrites every field of the base class, so whatever the blank object was constructed with does
// not survive. The caller must store the returned SKU itself. Keys here must match those in
// CommonDictionary.
Text Purchase::ReadCommon(const JsonMap& map)
{
    ItemCode = DictionaryUtils::GetString(map, Keys::ITEM_CODE);
    ItemVariantCode = DictionaryUtils::GetString(map, Keys::ITEM_VARIANT_CODE);
    ItemName = DictionaryUtils::GetString(map, Keys::ITEM_NAME);
    ItemDescription = DictionaryUtils::GetString(map, Keys::ITEM_DESCRIPTION);
    Quantity = DictionaryUtils::GetInt(map, Keys::QUANTITY);
    Timestamp = DateUtils::DateFromISO8601(DictionaryUtils::GetString(map, Keys::TIMESTAMP));
    TransactionIdentifier = DictionaryUtils::GetString(map, Keys::TRANSACTION_IDENTIFIER);
    ItemXData = DictionaryUtils::GetDictionary(map, Keys::ITEM_XDATA);
    IsRestore = DictionaryUtils::GetBool(map, Keys::RESTORE);
    return DictionaryUtils::GetString(map, Keys::ITEM_SKU);
}

// The request identifier also serves as the transaction identifier. The base is initialized first
// and therefore gets a copy; moving the text there would leave nothing reliable for RequestId,
// which is moved from the parameter later.
RealMoneyPurchase::RealMoneyPurchase(
    Text itemSku, Text variantCode, Text signature, Text receiptUser, Text requestId, JsonMap xData)
    : Purchase(requestId, std::move(variantCode))
    , ItemSku(std::move(itemSku))
    , ReceiptSignature(std::move(signature))
    , ReceiptUser(std::move(receiptUser))
    , RequestId(std::move(requestId))
    , XData(std::move(xData))
{
}

RealMoneyPurchase::RealMoneyPurchase(Text itemSku, Text variantCode, platform::DateTime timestamp,
    Text developerPayload, Text signedData, Text signature, Text transactionIdentifier, Text notificationId,
    Text requestId, JsonMap xData, Text trackingId)
    : Purchase(std::move(transactionIdentifier), std::move(variantCode))
    , ItemSku(std::move(itemSku))
    , ReceiptData(std::move(signedData))
    , ReceiptSignature(std::move(signature))
    , DeveloperPayload(std::move(developerPayload))
    , NotificationId(std::move(notificationId))
    , RequestId(std::move(requestId))
    , TrackingId(std::move(trackingId))
    , XData(std::move(xData))
{
    // The base constructor has already stamped the current time, so the given time has to replace
    // it here.
    Timestamp = timestamp;
}

// The shorter form for a receipt without signature, developer payload or notification identifier;
// those fields stay empty.
RealMoneyPurchase::RealMoneyPurchase(Text itemSku, Text variantCode, platform::DateTime timestamp, Text receiptData,
    Text transactionIdentifier, Text requestId, JsonMap xData, Text trackingId)
    : Purchase(std::move(transactionIdentifier), std::move(variantCode))
    , ItemSku(std::move(itemSku))
    , ReceiptData(std::move(receiptData))
    , RequestId(std::move(requestId))
    , TrackingId(std::move(trackingId))
    , XData(std::move(xData))
{
    // Replaces the current time set by the base constructor, as in the longer form above.
    Timestamp = timestamp;
}

// Sets every field, prices and finished flag included. The arguments are reordered for the base
// constructor, which wants the description first and the extra data before the quantity.
RealMoneyPurchase::RealMoneyPurchase(Text itemCode, Text itemVariantCode, Text itemName, Text itemDescription,
    int64_t quantity, platform::DateTime timestamp, Text transactionIdentifier, JsonMap itemXData, bool restore,
    Text itemSku, std::shared_ptr<Price> itemRealPrice, std::shared_ptr<Price> itemLocalizedRealPrice, Text receiptData,
    Text receiptSignature, Text developerPayload, Text notificationId, Text receiptUser, Text requestId, JsonMap xData,
    Text trackingId, bool purchaseFinished)
    : Purchase(std::move(itemDescription), std::move(itemCode), std::move(itemVariantCode), std::move(itemName),
          std::move(itemXData), quantity, timestamp, std::move(transactionIdentifier), restore)
    , ItemSku(std::move(itemSku))
    , ItemPrice(std::move(itemRealPrice))
    , ItemLocalizedPrice(std::move(itemLocalizedRealPrice))
    , ReceiptData(std::move(receiptData))
    , ReceiptSignature(std::move(receiptSignature))
    , DeveloperPayload(std::move(developerPayload))
    , NotificationId(std::move(notificationId))
    , ReceiptUser(std::move(receiptUser))
    , RequestId(std::move(requestId))
    , TrackingId(std::move(trackingId))
    , XData(std::move(xData))
    , PurchaseFinished(purchaseFinished)
{
}

// Each field is listed by hand, so a new field must be added here or copies will silently lose it.
// Declaring this constructor also means there is no implicit move constructor: constructing from a
// temporary makes the same deep copy.
RealMoneyPurchase::RealMoneyPurchase(const RealMoneyPurchase& purchase)
    : Purchase(purchase)
    , ItemSku(purchase.ItemSku)
    , ItemPrice(copyOf(purchase.ItemPrice))
    , ItemLocalizedPrice(copyOf(purchase.ItemLocalizedPrice))
    , ReceiptData(purchase.ReceiptData)
    , ReceiptSignature(purchase.ReceiptSignature)
    , DeveloperPayload(purchase.DeveloperPayload)
    , NotificationId(purchase.NotificationId)
    , ReceiptUser(purchase.ReceiptUser)
    , RequestId(purchase.RequestId)
    , TrackingId(purchase.TrackingId)
    , XData(copyOf(purchase.XData))
    , PurchaseFinished(purchase.PurchaseFinished)
{
    // The base copy has just shared the source's map pointer; this gives the new purchase its own
    // map.
    ItemXData = copyOf(purchase.ItemXData);
}

// Quantity, timestamp, identifiers and receipt fields are left as they are, so this can run on a
// purchase that already carries its receipt.
void RealMoneyPurchase::PopulatePurchaseFromItem(const std::shared_ptr<Item>& item)
{
    if (!item)
        return;
    ItemSku = item->Sku;
    ItemVariantCode = item->VariantCode;
    ItemPrice = item->Price;
    ItemLocalizedPrice = item->LocalizedPrice;
    ItemCode = item->Code;
    ItemName = item->Name;
    ItemDescription = item->Description;
    ItemXData = item->XData;
}

JsonMap RealMoneyPurchase::ToDictionary() const
{
    // The tag written here is what later brings the map back to this class.
    JsonMap map = CommonDictionary(Keys::REAL_MONEY_PURCHASE, ItemSku);
    map->set(Keys::ITEM_PRICE, priceValue(ItemPrice));
    map->set(Keys::ITEM_LOCALIZED_PRICE, priceValue(ItemLocalizedPrice));
    map->set(Keys::RECEIPT_DATA, DictionaryUtils::ValueOf(ReceiptData));
    map->set(Keys::RECEIPT_SIGNATURE, DictionaryUtils::ValueOf(ReceiptSignature));
    map->set(Keys::DEVELOPER_PAY_LOAD, DictionaryUtils::ValueOf(DeveloperPayload));
    map->set(Keys::NOTIFICATION_ID, DictionaryUtils::ValueOf(NotificationId));
    map->set(Keys::RECEIPT_USER, DictionaryUtils::ValueOf(ReceiptUser));
    map->set(Keys::REQUEST_ID, DictionaryUtils::ValueOf(RequestId));
    map->set(Keys::XDATA, mapValue(XData));
    map->set(Keys::TRACKING_ID, DictionaryUtils::ValueOf(TrackingId));
    map->set(Keys::CLIENT_FINISHED, PurchaseFinished);
    return map;
}

std::shared_ptr<RealMoneyPurchase> RealMoneyPurchase::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    // A blank object to be filled. The six empty arguments select the shortest constructor, whose
    // current-time stamp is then replaced by ReadCommon.
    auto purchase = std::make_shared<RealMoneyPurchase>(
        std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt, nullptr);
    purchase->ItemSku = purchase->ReadCommon(map);
    // The stored price is a nested dictionary, so it is fetched first and then handed to Price to
    // be read.
    purchase->ItemPrice = Price::FromDictionary(DictionaryUtils::GetDictionary(map, Keys::ITEM_PRICE));
    purchase->ItemLocalizedPrice =
        Price::FromDictionary(DictionaryUtils::GetDictionary(map, Keys::ITEM_LOCALIZED_PRICE));
    purchase->ReceiptData = DictionaryUtils::GetString(map, Keys::RECEIPT_DATA);
    purchase->ReceiptSignature = DictionaryUtils::GetString(map, Keys::RECEIPT_SIGNATURE);
    purchase->DeveloperPayload = DictionaryUtils::GetString(map, Keys::DEVELOPER_PAY_LOAD);
    purchase->NotificationId = DictionaryUtils::GetString(map, Keys::NOTIFICATION_ID);
    purchase->ReceiptUser = DictionaryUtils::GetString(map, Keys::RECEIPT_USER);
    purchase->RequestId = DictionaryUtils::GetString(map, Keys::REQUEST_ID);
    purchase->XData = DictionaryUtils::GetDictionary(map, Keys::XDATA);
    purchase->TrackingId = DictionaryUtils::GetString(map, Keys::TRACKING_ID);
    purchase->PurchaseFinished = DictionaryUtils::GetBool(map, Keys::CLIENT_FINISHED);
    return purchase;
}

// The price is the one the caller chose and is kept per unit: three units at 50 are stored as
// quantity 3 and price 50, with no total worked out here.
VirtualPurchase::VirtualPurchase(const Item& item, std::shared_ptr<Price> price, int64_t quantity)
    : Purchase(item, quantity)
    , ItemSku(item.Sku)
    , ItemPrice(std::move(price))
{
}

// Unlike the constructor above, this one creates no identifier and reads no clock; both come from
// the caller.
VirtualPurchase::VirtualPurchase(Text itemSku, Text itemCode, Text itemVariantCode, Text itemName, Text itemDescription,
    int64_t quantity, platform::DateTime timestamp, Text transactionIdentifier, JsonMap itemXData, bool restore,
    std::shared_ptr<Price> virtualPrice)
    : Purchase(std::move(itemDescription), std::move(itemCode), std::move(itemVariantCode), std::move(itemName),
          std::move(itemXData), quantity, timestamp, std::move(transactionIdentifier), restore)
    , ItemSku(std::move(itemSku))
    , ItemPrice(std::move(virtualPrice))
{
}

JsonMap VirtualPurchase::ToDictionary() const
{
    JsonMap map = CommonDictionary(Keys::VIRTUAL_PURCHASE, ItemSku);
    // Uses the same key as the real-money price, so only the class tag tells which kind of
    // purchase the price belongs to.
    map->set(Keys::ITEM_PRICE, priceValue(ItemPrice));
    return map;
}

std::shared_ptr<VirtualPurchase> VirtualPurchase::FromDictionary(const JsonMap& map)
{
    if (!map)
        return nullptr;
    // The quantity of 1 and the default date are placeholders that ReadCommon replaces.
    auto purchase = std::make_shared<VirtualPurchase>(std::nullopt, std::nullopt, std::nullopt, std::nullopt,
        std::nullopt, 1, platform::DateTime(), std::nullopt, nullptr, false, nullptr);
    purchase->ItemSku = purchase->ReadCommon(map);
    purchase->ItemPrice = Price::FromDictionary(DictionaryUtils::GetDictionary(map, Keys::ITEM_PRICE));
    return purchase;
}

} // namespace economy
