/*
 * Checks how raw game config entries become typed settings, and how those settings and the device
 * facts reach the economy singletons. The first tests read plain EconomyGameConfigData values, so
 * they depend on nothing but the entries passed in. The later ones go through GetInstance, whose
 * objects outlive a single test: a value set there stays until something overwrites it or
 * OnDestroy clears it. Two tests therefore begin by asserting that nothing has been initialized or
 * started yet.
 */
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/EconomyExceptions.h"
#include "economy/core/EconomyManager.h"
#include "economy/model/EconomyPlayer.h"
#include "economy/transactions/EconomyTransactionManager.h"
#include "platform/device/Device.h"

#include <gtest/gtest.h>

namespace economy {
namespace {

// Pairs the entries with a fixed signature text, which turns up again when the config is written
// out as a dictionary.
EconomyGameConfigData configWith(std::initializer_list<JsonObject::Entry> entries)
{
    return EconomyGameConfigData(newJsonMap(entries), "signature");
}

TEST(EconomyConfigurationTest, AFlagIsOnOnlyForTheExactText)
{
    // The value is a platform::Value so that one table can hold texts, a real boolean and null.
    struct Case {
        platform::Value value;
        bool on;
    };
    // Only the lower-case text "true" switches a flag on. A real boolean true is off as well,
    // because the flag is compared as text and not converted.
    for (const Case& expected :
        {Case{"true", true}, Case{"TRUE", false}, Case{true, false}, Case{"yes", false}, Case{nullptr, false}}) {
        // The failure message names only the kind of value, so "TRUE" and "yes" look alike in it.
        const EconomyGameConfigData config = configWith({{"skip_checksums", expected.value}});
        EXPECT_EQ(config.SkipChecksums(), expected.on) << expected.value.typeName();
    }
    // The key retry_handle_iap feeds the getter RetryRealMoneyPurchases; the two names do not
    // match, so search for the key when tracing this flag.
    EXPECT_FALSE(configWith({{"retry_handle_iap", false}}).RetryRealMoneyPurchases());
    EXPECT_TRUE(configWith({{"retry_handle_iap", "true"}}).RetryRealMoneyPurchases());
}

TEST(EconomyConfigurationTest, AnEmptyOrUnreadableConfigGivesTheDefaults)
{
    // Three ways to have nothing usable: a default config, a null map without a signature, and
    // entries of the wrong kind (a word, a null and a list where numbers belong). All must read
    // without throwing.
    for (const EconomyGameConfigData& config : {EconomyGameConfigData(), EconomyGameConfigData(nullptr, std::nullopt),
             configWith({{"virtual_transactions_max_batch_size", "lots"}, {"transaction_sender_interval", nullptr},
                 {"event_send_interval", newJsonList()}})}) {
        // The defaults 20 and 5 are the same figures that the transaction manager is expected to
        // return to in the test of reapplied defaults below.
        EXPECT_EQ(config.VirtualTransactionsMaxBatchSize(), 20);
        EXPECT_EQ(config.VirtualTransactionsQueueSendTrigger(), 5);
        EXPECT_EQ(config.TransactionSenderInterval(), 60000);
        EXPECT_EQ(config.EventSerderInterval(), 60000);
        EXPECT_EQ(config.TrackLogCountMaxBatchSize(), 3);
        EXPECT_EQ(config.TrackLogCountSenderInterval(), 5000);
        for (bool flag : {config.SuppressVirtualTransactions(), config.SkipChecksums(), config.AllowNegativeBalances(),
                 config.AllowNegativeGoods(), config.BatchVirtualTransactions(), config.DuplicateCreateIap(),
                 config.DuplicateHandleIap(), config.SkipLocalStorageChecksums(), config.RetryRealMoneyPurchases()})
            EXPECT_FALSE(flag);
    }
    // A number sent as text is parsed, so "7" gives 7, while "lots" above falls back to 20.
    EXPECT_EQ(configWith({{"virtual_transactions_max_batch_size", "7"}}).VirtualTransactionsMaxBatchSize(), 7);
    // The entries are nested under game_config with the signature beside them, so an entry cannot
    // collide with the signature's key.
    const JsonMap stored = configWith({{"a", 1}}).ToDictionary();
    EXPECT_EQ(DictionaryUtils::Print(stored), "[game_config = [a = 1]][game_config_signature = signature]");
}

TEST(EconomyConfigurationTest, InitializingDescribesTheDeviceAndMakesAFreshPlayer)
{
    // The device facts are set before Initialize, because the configuration is expected to
    // describe the device once that call returns.
    platform::Device::facts().localeCode = "fr_CA";
    platform::Device::facts().model = "Tablet 9";
    EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    // Needs a configuration that no earlier test in the same process has left initialized.
    EXPECT_FALSE(configuration.IsInitialized());
    configuration.Initialize("1.2.3", 5, 6, PurchaseProcessingMode::GooglePlayStore, "key");
    EXPECT_TRUE(configuration.IsInitialized());
    // The language is the part of the locale before the underscore: "fr_CA" gives "fr".
    EXPECT_EQ(configuration.DeviceLanguage(), "fr");
    EXPECT_EQ(configuration.DeviceLocale(), "fr_CA");
    EXPECT_EQ(configuration.DeviceModel(), "Tablet 9");
    EXPECT_EQ(configuration.DeviceOS(), "android");
    EXPECT_EQ(configuration.DeviceCarrier(), "Unknown");
    // Only the length is checked, since the offset depends on the machine's time zone; a form such
    // as +01:00 has six characters.
    EXPECT_EQ(configuration.DeviceTimeZoneOffset().size(), 6u);
    EXPECT_EQ(configuration.EconomyPlayer()->CurrentCheckpoint(), -1);
    EXPECT_FALSE(configuration.IsWebPayments());

    // An absent locale leaves the current one in place; only a real text replaces it.
    configuration.SetDeviceLocale(std::nullopt);
    EXPECT_EQ(configuration.DeviceLocale(), "fr_CA");
    configuration.SetDeviceLocale("de_DE");
    EXPECT_EQ(configuration.DeviceLocale(), "de_DE");

    // The token is set first so that its absence after OnDestroy proves that the player's state
    // went too. The purchase mode likewise falls back from the GooglePlayStore passed in to
    // AppleAppStore.
    configuration.EconomyPlayer()->SetToken("token");
    configuration.OnDestroy();
    EXPECT_FALSE(configuration.IsInitialized());
    EXPECT_EQ(configuration.PurchaseProcessingMode(), PurchaseProcessingMode::AppleAppStore);
    EXPECT_EQ(configuration.EconomyPlayer()->Token(), std::nullopt);
}

TEST(EconomyConfigurationTest, ALaterEnvironmentKeepsAnEarlierOverride)
{
    EconomyManager& manager = EconomyManager::GetInstance();
    EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    manager.SetTestEnvironment(TestEnvironment::Development);
    // Smoke changes the environment but brings no address of its own, so the one from Development
    // must survive. The order of the two calls matters here.
    manager.SetTestEnvironment(TestEnvironment::Smoke);
    EXPECT_EQ(configuration.TestEnvironment(), TestEnvironment::Smoke);
    EXPECT_EQ(configuration.NetworkMode(), NetworkMode::Http);
    EXPECT_EQ(configuration.OverrideApiUrl(), EconomyManager::developmentRestBase);
    // Staging does have an address and replaces the earlier override, while the network mode stays
    // Http.
    manager.SetTestEnvironment(TestEnvironment::Staging);
    EXPECT_EQ(configuration.OverrideApiUrl(), EconomyManager::stagingGatewayBase);
    EXPECT_EQ(configuration.NetworkMode(), NetworkMode::Http);
}

TEST(EconomyConfigurationTest, AConfigThatReturnsToADefaultIsAppliedToo)
{
    EconomyManager& manager = EconomyManager::GetInstance();
    EconomyConfiguration& configuration = EconomyConfiguration::GetInstance();
    const EconomyTransactionManager& transactions = EconomyTransactionManager::GetInstance();
    // One setting is a number and the other a text, so both readable forms are carried through to
    // the transaction manager.
    configuration.SetGameConfig(
        configWith({{"virtual_transactions_max_batch_size", 8}, {"virtual_transactions_queue_send_trigger", "2"}}));
    manager.OverrideDefaultRuntimeValues();
    EXPECT_EQ(transactions.TransactionMaxBatchSize(), 8);
    EXPECT_EQ(transactions.TransactionQueueSendTrigger(), 2);

    // An empty config means 20 and 5 again. If values equal to the default were skipped when
    // applying, the manager would keep the 8 and 2 from the step before.
    configuration.SetGameConfig(EconomyGameConfigData());
    manager.OverrideDefaultRuntimeValues();
    EXPECT_EQ(transactions.TransactionMaxBatchSize(), 20);
    EXPECT_EQ(transactions.TransactionQueueSendTrigger(), 5);
}

TEST(EconomyConfigurationTest, AccountOperationsWaitForTheStartUp)
{
    // Relies on no earlier test having left the shared manager started.
    EXPECT_FALSE(EconomyManager::GetInstance().HasStarted());
    EXPECT_THROW(EconomyManager::GetInstance().CheckStartupHasFinished(), AccountDataNotAvailableException);
}

} // namespace
} // namespace economy
