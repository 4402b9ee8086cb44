#include "economy/core/JsonText.h"
#include "economy/parser/Parser.h"
#include "economy/storage/DefaultLocalStorage.h"
#include "economy/storage/FileUtil.h"
#include "tests/economy/StorageTest.h"

namespace economy {
namespace {

using LocalStorageTest = StorageTest;

TEST_F(LocalStorageTest, EveryCallerGetsTheOneDeviceStorage)
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    EXPECT_EQ(&storage, &LocalStorageFactory::GetInstance());
    EXPECT_EQ(&storage, static_cast<LocalStorage*>(&DefaultLocalStorage::GetInstance()));
}

TEST_F(LocalStorageTest, AStoredGameConfigCountsWhileItsSignatureHolds)
{
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    const JsonMap raw = newJsonMap({{"event_send_interval", int64_t(42000)}, {"retry_handle_iap", "true"}});
    const std::string signature = Parser::CheckSum(Parser::GameConfigReceipt(raw));
    ASSERT_TRUE(storage.SetGameConfig(EconomyGameConfigData(raw, signature)));
    restart();
    EXPECT_EQ(JsonText::Write(storage.GetGameConfig().RawData()), JsonText::Write(raw));
    EXPECT_EQ(storage.GetGameConfig().GameConfigSignature(), signature);
    EXPECT_EQ(warnings(), "");

    // A wrong signature, or none stored at all, gives way to the packaged config.
    const EconomyGameConfigData packaged =
        Parser::ParseGameConfig(FileUtil::GetInstance().ReadResource("QorvexEconomyGameConfigData"));
    ASSERT_FALSE(packaged.RawData()->empty());
    for (const Text& wrong : {Text(signature.substr(1) + "0"), Text()}) {
        storage.SetGameConfig(EconomyGameConfigData(raw, wrong));
        restart();
        const EconomyGameConfigData config = storage.GetGameConfig();
        EXPECT_EQ(JsonText::Write(config.RawData()), JsonText::Write(packaged.RawData()));
        EXPECT_EQ(config.EventSerderInterval(), 60000);
        EXPECT_NE(warnings().find("Could not parse game config.  Incorrect Signature"), std::string::npos);
    }
    // The packaged one is not written over the stored one.
    EXPECT_EQ(JsonText::Write(FileUtil::GetInstance().ReadOne(FileUtil::DatabaseType::GameConfigData)),
        JsonText::Write(EconomyGameConfigData(raw, std::nullopt).ToDictionary()));
}

TEST_F(LocalStorageTest, TheBuildVersionComesWithTheGame)
{
    EXPECT_EQ(LocalStorageFactory::GetInstance().GetEconomySDKVersion(), Text("1.0.0"));
}

} // namespace
} // namespace economy
