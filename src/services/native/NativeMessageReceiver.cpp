/*
 * Forwards four store messages, which arrive by name as text, to the store object of the in-app
 * purchaser. Each handler passes its own name and the text to storeFor(), which logs the message
 * and finds the store, and then calls the matching method on the result. Nothing is parsed or kept
 * here, so the store gets the text as it came.
 */
#include "services/native/NativeMessageReceiver.h"

#include "platform/templates/Description.h"
#include "sdk/iap/InAppPurchasePackage.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/StoreBase.h"
#include "sdk/logging/Logger.h"

namespace casino {

namespace {

using Logger = sdk::Log<NativeMessageReceiver>;

/// Null while there is no purchaser, and then the message is dropped.
std::shared_ptr<iap::StoreBase> storeFor(const char* name, const std::string& message)
{
    // The package is tested before Purchaser() is called on it, so a missing package and a missing
    // purchaser both end in the one error branch below.
    const auto package = iap::InAppPurchasePackage::instance();
    const auto purchaser = package ? package->Purchaser() : nullptr;
    if (!purchaser) {
        Logger::Error("InAppPurchase is not initialized. Ignoring {0}. message={1}", name, message);
        return nullptr;
    }
    Logger::Info("{0} message={1}", name, message);
    // Store() is returned untested; the handlers' own null test covers it as well as the early
    // return above.
    return purchaser->Store();
}

} // namespace

REGISTER_COMPONENT(NativeMessageReceiver, Component);

void NativeMessageReceiver::describe(Description<NativeMessageReceiver>& type)
{
    // Messages are bound to handlers by these strings, so a string must stay equal to the name the
    // sender uses, even if the C++ method is renamed.
    type.method("OnIAPInitializationCallback", &NativeMessageReceiver::OnIAPInitializationCallback)
        .method("OnIAPGetProductsCallback", &NativeMessageReceiver::OnIAPGetProductsCallback)
        .method("OnIAPPurchaseCallback", &NativeMessageReceiver::OnIAPPurchaseCallback)
        .method("OnIAPRestorePurchaseCallback", &NativeMessageReceiver::OnIAPRestorePurchaseCallback);
}

void NativeMessageReceiver::OnIAPInitializationCallback(std::string message)
{
    if (const auto store = storeFor("OnIAPInitializationCallback", message))
        store->OnInitializationCallback(message);
}

void NativeMessageReceiver::OnIAPGetProductsCallback(std::string message)
{
    if (const auto store = storeFor("OnIAPGetProductsCallback", message))
        store->OnGetProductsCallback(message);
}

void NativeMessageReceiver::OnIAPPurchaseCallback(std::string message)
{
    if (const auto store = storeFor("OnIAPPurchaseCallback", message))
        store->OnPurchaseCallback(message);
}

void NativeMessageReceiver::OnIAPRestorePurchaseCallback(std::string message)
{
    if (const auto store = storeFor("OnIAPRestorePurchaseCallback", message))
        store->OnRestorePurchaseCallback(message);
}

} // namespace casino
