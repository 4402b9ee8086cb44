#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Passes the answers of the device's store, which come to the scene object "InAppPurchase", on to the purchase
/// library.
class NativeMessageReceiver : public Component {
public:
    static void describe(Description<NativeMessageReceiver>& type);

private:
    void OnIAPInitializationCallback(std::string message);
    void OnIAPGetProductsCallback(std::string message);
    void OnIAPPurchaseCallback(std::string message);
    void OnIAPRestorePurchaseCallback(std::string message);
};

} // namespace casino
