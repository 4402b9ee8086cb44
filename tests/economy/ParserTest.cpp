/*
 * Feeds JSON replies and hand-built records to Parser's static functions and compares the results,
 * the receipt texts and the logged warnings with literals. Parsed adjustments are flattened to one
 * string, so that kind, code, amount, duration and order are checked together. Expected signatures
 * come from an HMAC computed in the fixture, which keeps them independent of Parser's own digest
 * code. The receipt key and the game config live in the EconomyConfiguration singleton, state that
 * outlasts a test unless it is put back. Reading warnings() also clears the log, so a read covers
 * just what was logged since the one before.
 */
#include "economy/parser/Parser.h"
#include "economy/core/EconomyConfiguration.h"
#include "economy/core/JsonText.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Cohort.h"
#include "economy/model/TransactionRecord.h"
#include "platform/base/Hashes.h"
#include "tests/economy/EconomyTest.h"

#include <gmock/gmock.h>

namespace economy {
namespace {

using enum AccountAdjustmentRecordType;
using platform::DateTime;
using testing::HasSubstr;
using testing::IsEmpty;

class ParserTest : public EconomyTest {
protected:
    // Puts an empty game config back. Without this, the "skip_checksums" of "true" that one test
    // sets would stay in the singleton and let wrong signatures pass in the tests that run after
    // it.
    ~ParserTest() override { EconomyConfiguration::GetInstance().SetGameConfig(EconomyGameConfigData()); }

    /// The digest as the service makes it, worked out here on its own.
    static std::string serverDigest(const std::string& receipt)
    {
        // The HMAC comes back as 32 raw bytes, which the loop below turns into 64 hex digits.
        const std::string bytes = platform::hmacBytes(
            platform::HashKind::Sha256, EconomyConfiguration::GetInstance().ClientReceiptKey(), receipt);
        std::string hex;
        // The byte has to be unsigned: with a signed char, values from 0x80 up would shift to a
        // negative index. The high half goes first, so 0xAF gives "af". The lower-case digits
        // matter, because the signature check refuses the same digest in upper case.
        for (const unsigned char byte : bytes) {
            static constexpr char digits[] = "0123456789abcdef";
            hex += digits[byte >> 4];
            hex += digits[byte & 15];
        }
        return hex;
    }
};

// Amounts are given as positive numbers and the direction lies in the type: a removal of two is
// RemoveGood with 2, which the writer and the receipts show as -2. A duration of 0 means that no
// expiry is written.
std::shared_ptr<AccountAdjustmentRecord> adjustment(
    AccountAdjustmentRecordType type, const std::string& code, int64_t amount, int64_t duration = 0)
{
    return std::make_shared<AccountAdjustmentRecord>(type, code, amount, duration);
}

// Writes one entry per adjustment in list order, such as "GrantGood hat 2 60;". An empty list
// gives empty text, which is what a case expecting no adjustments compares with.
std::string describe(const Parser::Adjustments& adjustments)
{
    std::string text;
    for (const auto& adjustment : adjustments)
        text += platform::enumName(adjustment->Type()) + " " + adjustment->Code() + " "
            + std::to_string(adjustment->Amount()) + " " + std::to_string(adjustment->Duration()) + ";";
    return text;
}

// The order is part of the data: currency amounts travel as a bare array, so the number at index 1
// belongs to gems. Reordering these codes changes the expected texts of the tests that use them.
const Parser::Codes threeCurrencies{"coins", "gems", "tickets"};

TEST_F(ParserTest, CurrencyAmountsFollowTheCurrencyOrder)
{
    // An empty warning means that nothing at all may be logged for the case, not that the log goes
    // unchecked.
    struct Case {
        const char* wire;
        const char* expected;
        const char* warning;
    };
    // In the first case coins has 0 and yields no adjustment, while -40 becomes a reduction of 40.
    // In the second, index 3 has no code in a list of three, so the 7 is dropped with a warning
    // and the 5 for coins still counts. The third holds no integer, and the numeric text "2" is
    // not converted.
    for (const Case& test : {
             Case{"[0,250,-40]", "GrantCurrency gems 250 0;ReduceCurrency tickets 40 0;", ""},
             Case{"[5,0,0,7]", "GrantCurrency coins 5 0;", "invalid ordinal 3"},
             Case{"[1.5,null,\"2\",true]", "", "amount type of floating-point number"},
             Case{"[]", "", ""},
         }) {
        const JsonMap reply = JsonText::ReadMap(std::string("{\"virtual_currency_adjustments\":") + test.wire + "}");
        EXPECT_EQ(describe(Parser::ParseAdjustments(reply, threeCurrencies)), test.expected) << test.wire;
        // Kept in a variable because the read clears the log, and done for each case so that no
        // text carries over into the next one.
        const std::string logged = warnings();
        if (*test.warning)
            EXPECT_THAT(logged, HasSubstr(test.warning)) << test.wire;
        else
            EXPECT_THAT(logged, IsEmpty()) << test.wire;
    }
}

TEST_F(ParserTest, GoodAdjustmentsTakeIntegersOrQuantityAndExpiry)
{
    // A plain integer is a quantity, and 0 comes out as RemoveGood. With an expiry the entry is a
    // grant: boost has no qty and gets amount 0, and hat loses the sign of its -2. The entry with
    // two keys yields nothing. Goods in the separate expiries block follow the list and get amount
    // 1.
    const JsonMap reply = JsonText::ReadMap(R"({
        "good_adjustments": [{"shield": 0}, {"boost": {"expiry_seconds": 3600}}, {"hat": {"qty": -2, "expiry_seconds": 60}},
            {"a": 1, "b": 2}, {"gem": 3}, null, 4, {"bad": "x"}, {"nothing": null}],
        "good_adjustment_expiries": {"pass": 600, "late": -1, "odd": "soon", "never": null}
    })");
    EXPECT_EQ(describe(Parser::ParseAdjustments(reply, threeCurrencies)),
        "RemoveGood shield 0 0;GrantGood boost 0 3600;GrantGood hat 2 60;GrantGood gem 3 0;GrantGood pass 1 600;");
    const std::string logged = warnings();
    EXPECT_THAT(logged, HasSubstr("Skipping good based on primary type of null"));
    EXPECT_THAT(logged, HasSubstr("Skipping good based on primary type of integer"));
    EXPECT_THAT(logged, HasSubstr("Skipping good based on secondary type of text"));
    EXPECT_THAT(logged, HasSubstr("Skipping good based on secondary type of null"));
    EXPECT_THAT(logged, HasSubstr("duration being < 0 for late"));
    EXPECT_THAT(logged, HasSubstr("duration type of text"));
    EXPECT_THAT(logged, testing::Not(HasSubstr("two")));

    // A null reply and a block of the wrong type both read as no adjustments rather than as an
    // error.
    EXPECT_THAT(Parser::ParseAdjustments(nullptr, threeCurrencies), IsEmpty());
    EXPECT_THAT(Parser::ParseAdjustments(newJsonMap({{"good_adjustments", "no"}}), threeCurrencies), IsEmpty());
}

TEST_F(ParserTest, AdjustmentsAreWrittenOncePerKnownCurrencyAndPerGood)
{
    TransactionRecord record("t", DateTime(2024, 1, 1), TransactionStatus::Pending, nullptr, std::nullopt);
    record.AddAdjustment(adjustment(GrantCurrency, "gems", 100));
    // Goes straight into the list, so that the record holds gems twice. The writer takes the first
    // match for a currency and does not add them up: the body says 100, not 107.
    record.AdjustmentRecords.push_back(adjustment(GrantCurrency, "gems", 7));
    record.AddAdjustment(adjustment(GrantCurrency, "stars", 9));
    record.AddAdjustment(adjustment(RemoveGood, "x", 2));
    record.AddAdjustment(adjustment(GrantGood, "pass", 1, 600));
    // The body already has a key that the writer must leave alone. Being text and not an object,
    // it adds no goods when the body is read back.
    const JsonMap body = newJsonMap({{"good_adjustment_expiries", "kept"}});
    Parser::AddAdjustmentsToJson(record, body, threeCurrencies);
    // A currency without an adjustment is written as 0 to keep the positions aligned, while stars
    // has no position and is left out.
    EXPECT_EQ(JsonText::Write(body),
        R"({"good_adjustment_expiries":"kept","virtual_currency_adjustments":[0,100,0],)"
        R"("good_adjustments":[{"x":{"qty":-2}},{"pass":{"qty":1,"expiry_seconds":600}}]})");

    // What is written reads back as the same adjustments.
    EXPECT_EQ(describe(Parser::ParseAdjustments(body, threeCurrencies)),
        "GrantCurrency gems 100 0;RemoveGood x 2 0;GrantGood pass 1 600;");
}

TEST_F(ParserTest, ReceiptsAreTheTextsTheServiceSigns)
{
    EXPECT_EQ(Parser::BalanceReceipt({100, -5, 0}), "100,-5,0");
    EXPECT_EQ(Parser::BalanceReceipt({}), "");
    AmountsByCode inventory;
    inventory.set("b", 2);
    // Set after "b" but listed before it: the receipt goes by key, not by the order of insertion.
    inventory.set("A", 1);
    EXPECT_EQ(Parser::InventoryReceipt(inventory), "A,1,b,2");
    ExpiriesByCode expiries;
    expiries.set("z", DateTime(2024, 6, 1, 12, 0, 0));
    // A default DateTime is written as nothing, which leaves two commas in a row after m.
    expiries.set("m", DateTime());
    EXPECT_EQ(Parser::InventoryExpiriesReceipt(expiries), "m,,z,2024-06-01T12:00:00Z");

    EXPECT_EQ(Parser::TransactionReceipt(
                  "T1", {adjustment(GrantCurrency, "gems", 50)}, {adjustment(RemoveGood, "g", 2)}, {"coins", "gems"}),
        "T1---0,50---g,-2");
    EXPECT_EQ(Parser::TransactionReceipt("id", {}, {}, threeCurrencies), "id---0,0,0---");
    // The first coins entry wins, giving -3 and not 6, and its minus sign makes the separator look
    // like four dashes. A good with an expiry shows the duration, 600, in place of its amount.
    EXPECT_EQ(Parser::TransactionReceipt("id",
                  {adjustment(ReduceCurrency, "coins", 3), adjustment(GrantCurrency, "coins", 9),
                      adjustment(GrantCurrency, "stars", 4)},
                  {adjustment(GrantGood, "pass", 1, 600)}, threeCurrencies),
        "id----3,0,0---pass,600");

    // Keys sort by byte value, so "Beta" comes before "alpha". A null value leaves its place
    // empty.
    const JsonMap config = JsonText::ReadMap(R"({"zeta":true,"alpha":null,"Beta":"x","n":5})");
    EXPECT_EQ(Parser::GameConfigReceipt(config), "Beta,x,alpha,,n,5,zeta,true");
}

TEST_F(ParserTest, PlayerDataIsCheckedAgainstTheDigestOfEachReceipt)
{
    const std::string good = serverDigest("100,-5,0");
    // The 2.0 for "odd" is not an integer and is dropped with a warning. The inventory receipt is
    // therefore built from the other two codes, and the digest over "A,1,b,2" matches.
    const JsonMap reply = JsonText::ReadMap(R"({"player":{"balance":[100,-5,0],"inventory":{"b":2,"A":1,"odd":2.0},)"
                                            R"("inventory_expiries":{},"balance_signature":")"
        + good + R"(","inventory_signature":")" + serverDigest("A,1,b,2") + R"(","inventory_expiries_signature":")"
        + serverDigest("") + R"("},"active_cohorts":{"c1":"First","c2":3}})");
    const std::shared_ptr<EconomyPlayerData> data = Parser::ParsePlayerData(reply, {});
    EXPECT_THAT(warnings(), HasSubstr("Could not parse Inventory.  Invalid type: floating-point number"));
    EXPECT_EQ(data->Inventory().size(), 2u);
    ASSERT_EQ(data->Cohorts().size(), 1u);
    EXPECT_EQ(data->Cohorts()[0]->Name(), "First");
    EXPECT_TRUE(Parser::CheckPlayerDataSignatures(*data));
    EXPECT_THAT(warnings(), IsEmpty());

    std::string upper = good;
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // The comparison is exact: upper case, a missing signature and a digest shifted by one
    // character at full length are all refused.
    for (const Text& signature : {Text{upper}, Text{}, Text{good.substr(1) + "0"}}) {
        EXPECT_FALSE(Parser::CheckBalanceSignature({100, -5, 0}, signature));
        EXPECT_THAT(warnings(), HasSubstr("Could not parse Balances.  Incorrect Signature"));
    }

    // Checks are off only for the exact text "true" of the game config in force.
    EconomyConfiguration::GetInstance().SetGameConfig(
        EconomyGameConfigData(newJsonMap({{"skip_checksums", "TRUE"}}), {}));
    EXPECT_FALSE(Parser::CheckBalanceSignature({1}, "wrong"));
    EconomyConfiguration::GetInstance().SetGameConfig(
        EconomyGameConfigData(newJsonMap({{"skip_checksums", "true"}}), {}));
    EXPECT_TRUE(Parser::CheckBalanceSignature({1}, "wrong"));
    warnings();
}

TEST_F(ParserTest, MissingPartsOfThePlayerBlockReadAsEmpty)
{
    // These cohorts are at the top level, where they are read from, yet without a player block
    // ParsePlayerData returns none.
    const JsonMap noPlayer = JsonText::ReadMap(R"({"active_cohorts":{"c":"n"}})");
    const std::shared_ptr<EconomyPlayerData> data = Parser::ParsePlayerData(noPlayer, {});
    EXPECT_THAT(data->Balances(), IsEmpty());
    EXPECT_THAT(data->Cohorts(), IsEmpty());
    EXPECT_FALSE(data->BalanceSignature());
    EXPECT_THAT(warnings(), HasSubstr("Could not parse Balances.  Missing key player"));

    // Here the cohorts sit inside the player block, where ParseCohorts does not find them.
    const JsonMap inner = JsonText::ReadMap(R"({"player":{"active_cohorts":{"c":"n"},"inventory":{"x":null}}})");
    EXPECT_THAT(Parser::ParseCohorts(inner), IsEmpty());
    EXPECT_THAT(Parser::ParseInventory(inner).keys(), IsEmpty());
    const std::string logged = warnings();
    EXPECT_THAT(logged, HasSubstr("Invalid type: null"));
    EXPECT_THAT(Parser::ParseBalances(inner), IsEmpty());
    EXPECT_THAT(warnings(), HasSubstr("Could not parse Balances.  Missing key balance"));
}

TEST_F(ParserTest, GameConfigChecksItselfWithItsOwnSwitch)
{
    const JsonMap reply =
        JsonText::ReadMap(R"({"game_config":{"skip_checksums":false,"a":"1"},"game_config_signature":"bad",)"
                          R"("build_version":"7.1"})");
    const EconomyGameConfigData config = Parser::ParseGameConfig(reply);
    EXPECT_EQ(config.GameConfigSignature(), "bad");
    EXPECT_EQ(Parser::ParseBuildVersion(reply), "7.1");
    EXPECT_FALSE(Parser::CheckGameConfigDataSignature(config));
    EXPECT_THAT(warnings(), HasSubstr("FAILED GAME CONFIG DATA SIGNATURE CHECK"));

    // RawData() hands out the map the config itself uses, so the change reaches the next check.
    // This check accepts "TRUE", whereas the balance check goes on checking with that spelling.
    config.RawData()->set("skip_checksums", "TRUE");
    EXPECT_TRUE(Parser::CheckGameConfigDataSignature(config));
    config.RawData()->set("skip_checksums", "no");
    const std::string receipt = Parser::GameConfigReceipt(config.RawData());
    EXPECT_TRUE(Parser::CheckGameConfigSignature(config.RawData(), serverDigest(receipt)));

    // The map is empty and never null in these two cases, so it can be used without a null test.
    EXPECT_TRUE(Parser::ParseGameConfig(nullptr).RawData()->empty());
    EXPECT_TRUE(Parser::ParseGameConfig(newJsonMap()).RawData()->empty());
    EXPECT_THAT(warnings(), HasSubstr("Missing key game_config"));
    EXPECT_FALSE(Parser::ParseBuildVersion(nullptr));
    EXPECT_THAT(warnings(), HasSubstr("Data while searching for build_version was null"));
}

TEST_F(ParserTest, TransactionSignatureSplitsCurrenciesFromGoods)
{
    const std::shared_ptr<AccountAdjustmentRecord> gems = adjustment(GrantCurrency, "gems", 50);
    const std::shared_ptr<AccountAdjustmentRecord> good = adjustment(RemoveGood, "g", 2);
    // No currency order is passed, so the gems have no position. The middle part is empty and the
    // two separators meet as six dashes.
    const std::string receipt = Parser::TransactionReceipt("T1", {gems}, {good});
    EXPECT_EQ(receipt, "T1------g,-2");
    // The good is listed first on purpose: the check has to split the mixed list itself to arrive
    // at the same receipt. The identifier is part of the signed text, so T2 fails with the same
    // digest.
    EXPECT_TRUE(Parser::CheckTransactionSignature("T1", {good, gems}, serverDigest(receipt)));
    EXPECT_FALSE(Parser::CheckTransactionSignature("T2", {good, gems}, serverDigest(receipt)));
    EXPECT_THAT(warnings(), HasSubstr("Could not parse Transaction.  Incorrect Signature"));
}

} // namespace
} // namespace economy
