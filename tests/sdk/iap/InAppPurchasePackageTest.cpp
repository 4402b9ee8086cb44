/*
 * Follows the purchase package from bootstrap to disposal: initializing the packages creates the
 * instance, the library is taken from it, and the store's details then fill the built-in catalog.
 */
#include "sdk/iap/InAppPurchasePackage.h"
#include "sdk/iap/InAppPurchaser.h"
#include "sdk/iap/PurchasableItem.h"
#include "sdk/services/Packages.h"
#include "tests/support/SessionTest.h"

namespace iap {
namespace {

using InAppPurchasePackageTest = casino::SessionTest;

TEST_F(InAppPurchasePackageTest, TheBootstrapBuildsTheLibraryAndDisposingKeepsItWorking)
{
    sdk::Packages::Initialize();
    InAppPurchasePackage* package = InAppPurchasePackage::instance();
    ASSERT_TRUE(package);
    const std::shared_ptr<IInAppPurchase> library = package->InAppPurchase();
    ASSERT_TRUE(library);
    EXPECT_EQ(package->Settings()->CallbackSceneObjectName, "InAppPurchase");
    // The built-in catalog is there before anything is fetched.
    EXPECT_TRUE(library->PurchasableItemsById().valueOr("coins_5"));

    // The store's replies reach it through the app's receiver.
    ASSERT_TRUE(runUntil([&] { return library->IsInitialized(); }));
    // Being initialized does not mean the store's details have arrived, so this is a second wait.
    // The item is tested before its StoreInfo is read.
    ASSERT_TRUE(runUntil([&] {
        const auto item = library->PurchasableItemsById().valueOr("coins_5");
        return item && item->StoreInfo;
    }));

    package->Dispose();
    // Disposing clears the global instance, but the library held here keeps its state.
    EXPECT_FALSE(InAppPurchasePackage::instance());
    EXPECT_TRUE(library->IsInitialized());
}

} // namespace
} // namespace iap
