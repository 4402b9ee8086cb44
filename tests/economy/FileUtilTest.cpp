#include "economy/storage/FileUtil.h"
#include "economy/core/JsonText.h"
#include "platform/base/Encoding.h"
#include "platform/base/Hashes.h"
#include "tests/economy/StorageTest.h"

namespace economy {
namespace {

using namespace platform;
using Type = FileUtil::DatabaseType;

class FileUtilTest : public StorageTest {
public:
    FileUtil& files = FileUtil::GetInstance();

    static std::string hmac(const std::string& data) { return toHex(hmacBytes(HashKind::Sha256, key, data)); }

    static std::string texts(const JsonValues& records)
    {
        std::string joined;
        for (const Value& record : records)
            joined += JsonText::Write(record) + ";";
        return joined;
    }
};

TEST_F(FileUtilTest, NamesEachEntryByItsKind)
{
    EXPECT_EQ(files.GetDatabaseFile(Type::Catalog), "Catalog.economy.db.txt");
    EXPECT_EQ(files.GetDatabaseFile(Type::Balance), "Balance.economy.db.txt");
    EXPECT_EQ(files.GetDatabaseFile(Type::GameConfigData), "GameConfigData.economy.db.txt");
    EXPECT_EQ(files.GetDatabaseFile(Type::DistinctVirtualTransactions), "DistinctVirtualTransactions.economy.db.txt");
}

TEST_F(FileUtilTest, ListsAndRecordsSurviveARestartWithTheirChecksums)
{
    const JsonMap first = newJsonMap({{"code", "coins"}, {"amount", int64_t(9007199254740993)}});
    const JsonMap second = newJsonMap({{"name", "caf\u00e9\nbar"}, {"tags", newJsonList({"a", true})}});
    files.Write(Type::Balance, JsonValues{first, second});
    files.WriteOne("TX-1", second);
    restart();

    EXPECT_EQ(texts(files.Read(Type::Balance)), texts(JsonValues{first, second}));
    EXPECT_EQ(JsonText::Write(files.ReadOne(std::string("TX-1"))), JsonText::Write(second));

    // The stored value is the wrapper, its payload one ASCII line per record, signed with the library's key.
    const JsonMap stored = JsonText::ReadMap(Settings::getString("Balance.economy.db.txt"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->keys(), (List<std::string>{"checksum", "jsonData"}));
    const std::string payload = stored->at("jsonData").as<std::string>();
    EXPECT_EQ(payload, JsonText::Write(first) + "\n" + JsonText::Write(second) + "\n");
    EXPECT_EQ(payload.find_first_not_of("\n !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
                                        "abcdefghijklmnopqrstuvwxyz{|}~"),
        std::string::npos);
    EXPECT_EQ(stored->at("checksum").as<std::string>(), hmac(payload));
    EXPECT_EQ(warnings(), "");
}

TEST_F(FileUtilTest, AnEmptyListIsSignedToo)
{
    files.Write(Type::Counters, {});
    const JsonMap stored = JsonText::ReadMap(Settings::getString("Counters.economy.db.txt"));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->at("jsonData").as<std::string>(), "");
    EXPECT_EQ(stored->at("checksum").as<std::string>(), hmac(""));
    EXPECT_TRUE(files.Read(Type::Counters).empty());
}

TEST_F(FileUtilTest, AbsentAndEmptyEntriesReadAsNoData)
{
    EXPECT_FALSE(files.IsDatabaseExist(Type::Goods));
    EXPECT_TRUE(files.Read(Type::Goods).empty());
    EXPECT_TRUE(files.ReadOne(Type::Goods)->empty());

    files.CreateDatabase(Type::Goods);
    restart();
    EXPECT_TRUE(files.IsDatabaseExist(Type::Goods));
    EXPECT_TRUE(files.Read(Type::Goods).empty());
    EXPECT_TRUE(files.ReadOne(Type::Goods)->empty());

    files.WipeFile(Type::Goods);
    restart();
    EXPECT_FALSE(files.IsDatabaseExist(Type::Goods));
    EXPECT_EQ(warnings(), "");
}

TEST_F(FileUtilTest, AnAlteredEntryReadsAsAbsentWithoutALogLine)
{
    const std::string payload = R"({"code":"gems","amount":5})";
    const std::string checksum = hmac(payload);
    std::string upper = checksum;
    for (char& digit : upper)
        digit = static_cast<char>(std::toupper(static_cast<unsigned char>(digit)));
    const auto wrapped = [](const Value& sum, const Value& data) {
        return JsonText::Write(newJsonMap({{"checksum", sum}, {"jsonData", data}}));
    };
    ASSERT_EQ(files.DecodeString(wrapped(checksum, payload)), payload);

    const struct {
        const char* what;
        std::string stored;
    } cases[] = {
        {"one character of the payload changed", wrapped(checksum, R"({"code":"gems","amount":6})")},
        {"one digit of the checksum changed", wrapped((checksum[0] == '0' ? "1" : "0") + checksum.substr(1), payload)},
        {"the checksum in upper case", wrapped(upper, payload)},
        {"no checksum", JsonText::Write(newJsonMap({{"jsonData", payload}}))},
        {"no payload", JsonText::Write(newJsonMap({{"checksum", checksum}}))},
        {"a checksum that is not a text", wrapped(int64_t(5), payload)},
        {"a bare record", payload},
        {"no JSON at all", "not json"},
    };
    for (const auto& each : cases) {
        Settings::setString("Inventory.economy.db.txt", each.stored);
        Settings::setString("TX-2", each.stored);
        EXPECT_TRUE(files.Read(Type::Inventory).empty()) << each.what;
        EXPECT_TRUE(files.ReadOne(std::string("TX-2"))->empty()) << each.what;
        // The damaged value stays until it is written over.
        EXPECT_EQ(Settings::getString("TX-2"), each.stored) << each.what;
    }
    EXPECT_EQ(warnings(), "");
}

TEST_F(FileUtilTest, TheTextAfterTheLastLineIsNotARecord)
{
    const std::string payload = R"({"a":1})"
                                "\n"
                                R"(not a record)"
                                "\n"
                                R"({"b":2})"
                                "\n"
                                R"({"c":3})";
    Settings::setString("Cohort.economy.db.txt", files.EncodeString(payload));
    EXPECT_EQ(texts(files.Read(Type::Cohort)), R"({"a":1};{"b":2};)");
}

TEST_F(FileUtilTest, WhileChecksumsAreSkippedValuesAreStoredBareAndStillRead)
{
    skipChecksums(true);
    const JsonMap record = newJsonMap({{"track", int64_t(3)}});
    files.Write(Type::PurchaseQueue, JsonValues{record, record});
    files.WriteOne(Type::Properties, record);
    EXPECT_EQ(Settings::getString("Properties.economy.db.txt"), R"({"track":3})");
    restart();

    EXPECT_EQ(texts(files.Read(Type::PurchaseQueue)), R"({"track":3};{"track":3};)");
    EXPECT_EQ(JsonText::Write(files.ReadOne(Type::Properties)), R"({"track":3})");

    // A wrapped value is taken without checking it.
    Settings::setString("TX-3", R"({"checksum":"0","jsonData":"{\"ok\":true}"})");
    EXPECT_EQ(JsonText::Write(files.ReadOne(std::string("TX-3"))), R"({"ok":true})");

    // Once checksums count again, the bare and badly signed values are absent.
    skipChecksums(false);
    EXPECT_TRUE(files.ReadOne(Type::Properties)->empty());
    EXPECT_TRUE(files.ReadOne(std::string("TX-3"))->empty());
    EXPECT_EQ(warnings(), "");
}

TEST_F(FileUtilTest, ReadsThePackagedResources)
{
    const JsonMap config = files.ReadResource("QorvexEconomyGameConfigData");
    ASSERT_TRUE(config);
    EXPECT_TRUE(config->at("game_config").as<JsonMap>());
    const JsonMap version = files.ReadResource("QorvexEconomyGameVersion");
    ASSERT_TRUE(version);
    EXPECT_FALSE(version->at("build_version").as<std::string>().empty());
    const JsonMap catalog = files.ReadResource("QorvexEconomyOfflineCatalogData");
    ASSERT_TRUE(catalog);
    EXPECT_FALSE(catalog->at("original_items").as<JsonList>()->empty());

    EXPECT_FALSE(files.ReadResource("NoSuchEconomyResource"));
    EXPECT_EQ(warnings(), "");
}

TEST_F(FileUtilTest, PlainFilesHoldOneRecordOnTheirFirstLine)
{
    const std::string file = Files::joinPath(Files::makeTemporaryFolder().value(), "record.txt");
    files.WriteOneToFile(file, newJsonMap({{"name", "caf\u00e9"}}));
    EXPECT_EQ(Files::read(file).value(), R"({"name":"caf\u00e9"})");
    EXPECT_EQ(files.ReadOneFromFile(file)->at("name").as<std::string>(), "caf\u00e9");

    Files::write(file, "{\"a\":1}\n{\"b\":2}\n");
    EXPECT_EQ(JsonText::Write(files.ReadOneFromFile(file)), R"({"a":1})");
    Files::removeFolder(Files::folderOf(file));

    EXPECT_FALSE(files.ReadOneFromFile(file));
    EXPECT_NE(warnings().find("Could not Read line from file " + file), std::string::npos);
}

} // namespace
} // namespace economy
