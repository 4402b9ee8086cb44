/*
 * Checks the two kinds of jackpot amounts: ProgressivePools, which grow by the player's wagers and
 * are paid out on request, and ProgressiveJackpot, whose pool comes from the server and is shown
 * on labels that count up to it. Definitions are loaded first, then pools change, and updateRollup
 * writes the amount to the label.
 */
#include "app/Glb.h"
#include "core/json/JSON.h"
#include "media/text/LabelWrapper.h"
#include "platform/text/RichText.h"
#include "slots/display/ProgressiveJackpot.h"
#include "slots/display/ProgressivePools.h"
#include "store/CreditsEconomy.h"
#include "tests/support/SessionTest.h"

namespace casino {
namespace {

// Takes the items without their brackets, so that the same text can also be placed in the server's
// tables.
List<Shared<JSON>> itemsOf(const std::string& items)
{
    return JSON::parse(R"({"items": [)" + items + "]}")->getJsonArray("items");
}

using ProgressiveTest = SessionTest;

TEST_F(ProgressiveTest, PoolsGatherWagersAndPayExactly)
{
    // 16777217 is 2^24 + 1, the first whole number that a 32-bit float cannot hold, so a pool kept
    // as a float would fail the exact checks.
    const auto definitions =
        itemsOf(R"({"key_name": "own", "reset_value": 16777217, "is_personal": true, "contribute_percent": 2},
        {"key_name": "shared", "reset_value": 10, "contribute_percent": 2})");
    ProgressivePools pools;
    pools.bindStaticData(definitions);
    // 2 % of 149 is 2.98, of which whole credits count: each pool gains 2.
    pools.updateProgressivePools(definitions, 149);
    // Binding the same definitions again must not lose what the pools have gathered.
    pools.bindStaticData(definitions);

    EXPECT_EQ(pools.getLargestProgressivePayout({"shared", "own"}, 1), 16'777'219);
    // The first call pays 16777217 + 2 and puts the personal pool back to its reset value, which
    // the second call then finds.
    EXPECT_EQ(pools.getPoolCredits("own", 1, true), 16'777'219);
    EXPECT_EQ(pools.getPoolCredits("own", 1, true), 16'777'217);
    // The multiplier applies to the reset value and not to the gathered credits: 10 × 3 + 2 = 32.
    // This pool is not personal, so asking again finds the same amount.
    EXPECT_EQ(pools.getPoolCredits("shared", 3, true), 32);
    EXPECT_EQ(pools.getPoolCredits("shared", 3, true), 32);
    expectError("Error cannot find progressive pool:other");
    EXPECT_EQ(pools.getPoolCredits("other", 1, true), 0);
}

TEST_F(ProgressiveTest, DuplicateAndBlacklistedJackpotsAreDropped)
{
    expectError("Ignoring duplicate ProgressiveJackpot definition for: a");
    expectError("Found more than one VIP ProgressiveJackpot. Only one is allowed! c");
    // The blacklist is read while populating, so it has to be set first. Dropping "d" logs no
    // error.
    ProgressiveJackpot::blacklist = {"d"};
    ProgressiveJackpot::populateAll(itemsOf(R"({"key_name": "a"}, {"key_name": "a", "type_key": "giant"},
        {"key_name": "b", "type_key": "vip"}, {"key_name": "c", "type_key": "vip"}, {"key_name": "d"})"));
    EXPECT_EQ(ProgressiveJackpot::all.keys(), (List<std::string>{"a", "b"}));
    EXPECT_EQ(ProgressiveJackpot::vipJackpot->keyName, "b");
    // The second "a" is dropped as a whole, so its giant type must not leave a jackpot behind
    // either.
    EXPECT_FALSE(ProgressiveJackpot::giantJackpot);
}

TEST_F(ProgressiveTest, ALabelCountsUpToTheServersPool)
{
    const std::string jackpots =
        R"({"key_name": "grand", "reset_value": 1000000}, {"key_name": "mini", "reset_value": 100})";
    server.overrideTables(DataNode::parse(R"({"global": {"progressive_jackpots": [)" + jackpots + "]}}"));
    logIn();
    ProgressiveJackpot::populateAll(itemsOf(jackpots));
    const auto grand = ProgressiveJackpot::find("grand");
    const auto label = spawn<RichText>();
    ProgressiveJackpot::find("mini")->registerLabel(label);
    // Registering the label with a second jackpot takes it from the first, so one jackpot with
    // labels remains.
    grand->registerLabel(label);
    EXPECT_EQ(ProgressiveJackpot::allWithRegisteredLabels.count(), 1);

    ProgressiveJackpot::update();
    exchangeBatch();
    EXPECT_EQ(grand->pool(), 1'000'000);
    grand->setPool(800'000);
    grand->updateRollup();
    // Counting starts at 95 % of the pool: 800,000 × 0.95 = 760,000.
    EXPECT_EQ(label->text(), CreditsEconomy::convertCredits(760'000));
    seconds(Glb::PROGRESSIVE_JACKPOT_UPDATE + 2.1);
    ProgressiveJackpot::update();
    EXPECT_EQ(label->text(), CreditsEconomy::convertCredits(800'000));

    // The jackpot is not told that its label is gone; the next rollup finds out and takes the
    // jackpot off the list.
    destroyNow(label->sceneObject());
    grand->updateRollup();
    EXPECT_TRUE(ProgressiveJackpot::allWithRegisteredLabels.empty());
}

// A fresh pool counts up from 95 % of its value, but never from under the reset value that a win leaves it at.
TEST_F(ProgressiveTest, ALabelNeverShowsAPoolUnderItsResetValue)
{
    const std::string jackpots = R"({"key_name": "grand", "reset_value": 25000000})";
    server.overrideTables(DataNode::parse(R"({"global": {"progressive_jackpots": [)" + jackpots + "]}}"));
    logIn();
    ProgressiveJackpot::populateAll(itemsOf(jackpots));
    const auto grand = ProgressiveJackpot::find("grand");
    const auto label = spawn<RichText>();
    grand->registerLabel(label);

    struct Case {
        const char* what;
        int64_t value;
        int64_t shown;
    };
    // The values follow one another on the same jackpot. 95 % of 40,000,000 is 38,000,000, well
    // over the reset value. For 25,300,000 it would be 24,035,000 and for 25,010,000 it would be
    // 23,759,500, so both are held at 25,000,000.
    for (const Case& each : {
             Case{"a first value far over the reset", 40'000'000, 38'000'000},
             Case{"a lower value just over the reset", 25'300'000, 25'000'000},
             Case{"the value after a win", 25'010'000, 25'000'000},
         }) {
        grand->setPool(each.value);
        grand->updateRollup();
        EXPECT_EQ(label->text(), CreditsEconomy::convertCredits(each.shown)) << each.what;
    }
    // A win that another player took resets the pool here at once.
    grand->setPool(30'000'000);
    // Without the reset the label would start at 28,500,000, which is 95 % of the pool just set.
    grand->reset();
    grand->updateRollup();
    EXPECT_EQ(label->text(), CreditsEconomy::convertCredits(25'000'000));
}

} // namespace
} // namespace casino
