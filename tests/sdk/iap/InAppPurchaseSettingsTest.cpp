/*
 * Builds settings objects, sets a few public fields, and checks the store, catalog name and URL
 * derived from them for a platform and form factor passed in as arguments. The last case moves on
 * to the result and event types, where a success keeps its products and a failure keeps its error,
 * message and nested result.
 */
#include "sdk/iap/InAppPurchaseSettings.h"
#include "sdk/iap/InAppPurchaseEvents.h"
#include "sdk/iap/InAppPurchaseResults.h"
#include "sdk/services/DeviceInfo.h"
#include "sdk/util/Exception.h"
#include "tests/support/LogRecorder.h"

#include <gmock/gmock.h>

namespace iap {
namespace {

using sdk::FormFactor;
using sdk::Platform;
using testing::HasSubstr;

TEST(InAppPurchaseSettingsTest, ChoosesTheStoreByPlayTestThenOverrideThenDevice)
{
    struct Case {
        bool playTest;
        std::optional<AndroidStore> override;
        Platform platform;
        iap::Store store;
    };
    // Rows three and four make the override and the platform disagree, so ignoring the override
    // would fail them. The last row has both saying Amazon and still expects Simulator, which puts
    // play test first.
    const Case cases[] = {
        {false, {}, Platform::Android, Store::GooglePlay},
        {false, {}, Platform::Amazon, Store::Amazon},
        {false, AndroidStore::Amazon, Platform::Android, Store::Amazon},
        {false, AndroidStore::GooglePlay, Platform::Amazon, Store::GooglePlay},
        {true, AndroidStore::Amazon, Platform::Amazon, Store::Simulator},
    };
    for (const Case& c : cases) {
        InAppPurchaseSettings settings;
        settings.IsPlayTest = c.playTest;
        settings.AndroidStoreOverride = c.override;
        EXPECT_EQ(settings.StoreOn(c.platform), c.store) << platform::enumName(c.store);
    }
}

TEST(InAppPurchaseSettingsTest, AnOverrideOutOfRangeWarnsAndFallsBackToTheDevice)
{
    casino::LogRecorder log;
    InAppPurchaseSettings settings;
    // The platform below is Amazon, so falling back to the device gives a different answer from a
    // fixed default of GooglePlay.
    settings.AndroidStoreOverride = static_cast<AndroidStore>(7);
    EXPECT_EQ(settings.StoreOn(Platform::Amazon), Store::Amazon);
    EXPECT_THAT(log.take(), HasSubstr("An AndroidStoreOverride value of 7 is not valid for the Android platform."));
}

TEST(InAppPurchaseSettingsTest, NamesTheCatalogByOsStoreAndFormFactor)
{
    InAppPurchaseSettings settings;
    settings.QorvexAppId = "5000001";
    EXPECT_EQ(settings.CatalogUrlOn(Platform::Android, FormFactor::Phone),
        "http://game.localhost/catalog/5000001/android-google_play-phone.json");
    EXPECT_EQ(settings.CatalogFileOn(Platform::Android, FormFactor::Tablet), "android-google_play-tablet");
    EXPECT_EQ(settings.CatalogFileOn(Platform::Amazon, FormFactor::Phone), "android-amazon-phone");
    // Switched on only after the catalog checks, because it changes the store named for Android
    // from google_play to simulator.
    settings.IsPlayTest = true;
    EXPECT_EQ(settings.ActiveStoreNameOn(Platform::Android), "simulator");
    EXPECT_EQ(InAppPurchaseSettings::GetOSOn(Platform::iOS), "iOS");
}

TEST(InAppPurchaseSettingsTest, StartsWithTheLibraryDefaults)
{
    const InAppPurchaseSettings settings;
    EXPECT_EQ(settings.Environment, Environment::Production);
    EXPECT_EQ(settings.Locale, "en_US");
    EXPECT_EQ(settings.Currency, "USD");
    EXPECT_EQ(settings.CatalogRetryHelperState, CatalogRetryHelper::IndefiniteRetriesWithDelay);
    EXPECT_EQ(settings.StoreInitMaxRetryDelay, platform::TimeSpan::fromMinutes(5));
    EXPECT_EQ(settings.TransactionMaxRetries, 100);
    // Only the tail is compared, which leaves the folder in front of it open.
    EXPECT_TRUE(settings.CachedCatalogFilePath.ends_with("/IAP/cachedCatalog.json"));
}

TEST(InAppPurchaseSettingsTest, ResultsCarryTheirPayloadOnBothPaths)
{
    const FetchProductsResult found({std::make_shared<PurchasableItem>("p")});
    EXPECT_TRUE(found.IsSuccessful());
    EXPECT_TRUE(found.InvalidProductIds.empty());

    const InitializationResult failed(InitializationError::FetchProductsFailed,
        FetchProductsResult(FetchProductsError::FetchCatalogFailed, "no catalog"));
    // Stops the test here on a success, since the next lines dereference ErrorInfo().
    ASSERT_FALSE(failed.IsSuccessful());
    EXPECT_EQ(failed.ErrorInfo()->Error, InitializationError::FetchProductsFailed);
    // The outer error names the stage that failed, and the cause has to be read from the nested
    // fetch result.
    EXPECT_EQ(failed.FetchProductsResult.ErrorInfo()->Message, "no catalog");

    const auto ready = OnReadyEventArgs::CreateFailure(InAppPurchaseStatus::InitializationError, "down", "retry");
    EXPECT_EQ(ready.Status, InAppPurchaseStatus::InitializationError);
    EXPECT_EQ(OnReadyEventArgs::CreateSuccess().Status, InAppPurchaseStatus::Success);
    // Pins the number itself, so inserting or reordering enumerators cannot shift it unnoticed.
    EXPECT_EQ(static_cast<int>(InAppPurchaseStatus::PurchaseError), -5000);
}

} // namespace
} // namespace iap
