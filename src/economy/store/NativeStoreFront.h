#pragma once

#include "economy/store/AbstractStoreFront.h"

#include <memory>
#include <string>

namespace platform {
class NativeObject;
}

namespace economy {

/// A store front that drives a billing plug-in of the device, one method call for each operation. The plug-in answers
/// with messages to the object "StoreFrontListener". Without a plug-in object every operation but `Initialize` does
/// nothing.
class NativeStoreFront : public AbstractStoreFront {
public:
    void Initialize() override;
    void Startup() override;
    void OnDispose() override;
    void Purchase(
        const std::shared_ptr<Item>& item, const JsonMap& additionalProperties, const Text& trackingId) override;
    void ClosePurchase(const std::shared_ptr<RealMoneyPurchase>& purchase) override;
    void UpdateItemPrices(const platform::List<std::string>& itemSkus) override;
    void RestoreNonConsumablePurchases() override;
    void EnableLogging() override;

    bool HasPlugin() const { return androidStoreInstance != nullptr; }

protected:
    /// The plug-in's class, and the store-front type it puts into its messages.
    NativeStoreFront(std::string className, std::string storeFrontType);

    /// Throws when the device has no plug-in class of that name.
    virtual void ClassNotFound() const = 0;

    const std::string className;

private:
    void call(const std::string& method, const platform::List<std::string>& arguments = {});

    const std::string storeFrontType;
    std::shared_ptr<platform::NativeObject> androidStoreInstance;
};

/// The store front of the main phone store.
class GoogleStoreFront : public NativeStoreFront {
public:
    static GoogleStoreFront& GetInstance();

private:
    GoogleStoreFront();
    void ClassNotFound() const override;
};

/// The store front of the second phone store.
class AmazonStoreFront : public NativeStoreFront {
public:
    static AmazonStoreFront& GetInstance();

private:
    AmazonStoreFront();
    void ClassNotFound() const override;
};

} // namespace economy
