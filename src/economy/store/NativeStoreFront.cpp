/*
 * Passes store operations on to a Java billing object as a method name and a list of strings.
 * Initialize creates that object and has to come first; before it, and again after OnDispose, the
 * other operations find no object and return quietly. The two concrete stores differ only in the
 * class they load, the type text they pass and the error they throw when the class is absent.
 */
#include "economy/store/NativeStoreFront.h"

#include "economy/store/StoreFrontListener.h"

#include "economy/core/JsonText.h"
#include "economy/model/Item.h"
#include "economy/model/Purchase.h"
#include "platform/device/NativeObject.h"

#include <stdexcept>

namespace economy {

namespace {

/// The app runs in one activity, which the plug-in finds itself; it is passed by name only.
constexpr const char* currentActivity = "";

std::string textOf(const Text& text)
{
    return text.value_or("");
}

} // namespace

// The parameters share the members' names: inside the parentheses the name means the parameter, so
// each text is moved into its own member.
NativeStoreFront::NativeStoreFront(std::string className, std::string storeFrontType)
    : className(std::move(className))
    , storeFrontType(std::move(storeFrontType))
{
}

void NativeStoreFront::Initialize()
{
    androidStoreInstance = platform::NativeObject::create(className, {});
    // Both overrides of ClassNotFound throw, which is what keeps the next call from running on a
    // null object. A new override has to throw as well.
    if (!androidStoreInstance)
        ClassNotFound();
    androidStoreInstance->call("initialize", {StoreFrontListener::OBJECT_NAME, storeFrontType});
}

void NativeStoreFront::call(const std::string& method, const platform::List<std::string>& arguments)
{
    if (androidStoreInstance)
        androidStoreInstance->call(method, arguments);
}

void NativeStoreFront::Startup()
{
    call("startup");
}

void NativeStoreFront::OnDispose()
{
    // The plug-in has to hear "destroy" while the pointer is still held. A second dispose finds it
    // null and does nothing.
    call("destroy");
    androidStoreInstance = nullptr;
}

void NativeStoreFront::Purchase(
    const std::shared_ptr<Item>& item, const JsonMap& additionalProperties, const Text& trackingId)
{
    // Returns before the item is read or the properties are written as JSON, as there is nobody to
    // send them to.
    if (!androidStoreInstance)
        return;
    // Only the subscription stereotype takes the separate method; every other item goes through
    // "purchase". Both get the same five arguments in the same order.
    const std::string method = item->Stereotype == Stereotype::Subscription ? "purchaseSubscription" : "purchase";
    call(method,
        {item->Sku, textOf(item->VariantCode),
            JsonText::Write(additionalProperties ? additionalProperties : newJsonMap()), currentActivity,
            textOf(trackingId)});
}

void NativeStoreFront::ClosePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase)
{
    // An absent value is sent as empty text, so the plug-in gets four arguments in fixed positions
    // whatever the purchase holds.
    call("closePurchase",
        {textOf(purchase->TransactionIdentifier), textOf(purchase->NotificationId), textOf(purchase->ReceiptData),
            textOf(purchase->ReceiptSignature)});
}

void NativeStoreFront::UpdateItemPrices(const platform::List<std::string>& itemSkus)
{
    // The SKUs travel as one argument: "a" and "b" become "a,b". An empty list still makes the
    // call, with empty text.
    std::string joined;
    for (size_t index = 0; index < itemSkus.size(); ++index)
        joined += (index > 0 ? "," : "") + itemSkus[index];
    call("fetchItemInfo", {joined});
}

void NativeStoreFront::RestoreNonConsumablePurchases()
{
    call("restorePurchases");
}

void NativeStoreFront::EnableLogging()
{
    call("enableLogging");
}

GoogleStoreFront& GoogleStoreFront::GetInstance()
{
    // Built on the first call and kept until the program ends. Building it doesn't touch the
    // plug-in, which waits for Initialize.
    static GoogleStoreFront instance;
    return instance;
}

GoogleStoreFront::GoogleStoreFront()
    : NativeStoreFront("com.qorvex.economy.QorvexEconomyGoogleImpl", "GoogleStoreFront")
{
}

void GoogleStoreFront::ClassNotFound() const
{
    throw std::logic_error("Could not find instance of java class: com.qorvex.economy.QorvexEconomyGoogleImpl");
}

AmazonStoreFront& AmazonStoreFront::GetInstance()
{
    static AmazonStoreFront instance;
    return instance;
}

AmazonStoreFront::AmazonStoreFront()
    : NativeStoreFront("com.qorvex.economy.QorvexEconomyAmazonImpl", "AmazonStoreFront")
{
}

void AmazonStoreFront::ClassNotFound() const
{
    throw std::logic_error("Could not find java class: com.qorvex.economy.QorvexEconomyAmazonImpl");
}

} // namespace economy
