/*
 * Loads bonus pools from JSON text into the static registry behind BonusPool, then looks them up
 * by key and checks their items, flags and logged errors. That registry outlives a single test, so
 * the fixture empties it before and after each one. A test calls load first and then reads through
 * BonusPool::find and findItem.
 */
#include "bonus/BonusPool.h"
#include "bonus/pools/BonusPoolItem.h"
#include "core/json/JSON.h"
#include "tests/support/SceneTest.h"

namespace casino {

namespace {

class BonusPoolTest : public SceneTest {
public:
    BonusPoolTest() { BonusPool::resetStaticClassData(); }
    ~BonusPoolTest() override { BonusPool::resetStaticClassData(); }

    static void load(const std::string& pools)
    {
        // The text is pasted between the array's brackets, so one call can load several pools
        // separated by commas.
        BonusPool::populateAll(JSON::parse(R"({"bonus_pools": [)" + pools + "]}")->getJsonArray("bonus_pools"));
    }

    static int multiplierOf(const std::string& pool, const std::string& item)
    {
        // Neither lookup is checked before it is dereferenced, so both the pool and the item must
        // have been loaded.
        return BonusPool::find(pool)->findItem(item)->multiplier;
    }
};

TEST_F(BonusPoolTest, ReadsMultipliersFromTheirKeysAndTheWildFromItsObject)
{
    load(R"({"key_name": "hol02_pool", "show_reveals": "true", "items": {
        "2": "bonus_multiplier", "4": "bonus_multiplier", " -1 ": "bonus_multiplier", "0": "bonus_multiplier",
        "7": "coins",
        "wild": {"reevaluations": {"first": {"exclude_symbol": "M1, M2"}, "second": {"exclude_symbol": "F5"}}}}})");
    const Shared<BonusPool> pool = BonusPool::find("hol02_pool");
    ASSERT_TRUE(pool);
    EXPECT_TRUE(pool->isShowReveals);
    EXPECT_FALSE(pool->isTriggerGame);
    // A multiplier is its key plus one: "2" gives 3, "0" gives 1 and " -1 " gives 0. The number is
    // read past the spaces, but the item is still found under the key with its spaces.
    EXPECT_EQ(multiplierOf("hol02_pool", "2"), 3);
    EXPECT_EQ(multiplierOf("hol02_pool", "4"), 5);
    EXPECT_EQ(multiplierOf("hol02_pool", " -1 "), 0);
    EXPECT_EQ(multiplierOf("hol02_pool", "0"), 1);
    // Another type is kept as it stands and multiplies nothing.
    EXPECT_EQ(pool->findItem("7")->type, "coins");
    EXPECT_EQ(multiplierOf("hol02_pool", "7"), 1);
    EXPECT_FALSE(pool->findItem("2")->reevaluations);

    const Shared<BonusPoolItem> wild = pool->findItem("wild");
    ASSERT_TRUE(wild && wild->reevaluations);
    // The JSON gives this item no type; having an object as its value is what makes it a
    // reevaluation.
    EXPECT_EQ(wild->type, "reevaluation");
    EXPECT_EQ(pool->reevaluationItem(), wild);
    // Only the first entry counts, and the names are not trimmed.
    EXPECT_EQ(wild->reevaluations->excludeSymbols, (List<std::string>{"M1", " M2"}));
    EXPECT_FALSE(pool->findItem("missing"));
    EXPECT_FALSE(BonusPool::find("missing"));
}

TEST_F(BonusPoolTest, AMultiplierWhoseKeyIsNoNumberMultipliesByOne)
{
    load(R"({"key_name": "p", "items": {"x": "bonus_multiplier", "3x": "bonus_multiplier"}})");
    EXPECT_EQ(multiplierOf("p", "x"), 1);
    EXPECT_EQ(multiplierOf("p", "3x"), 1);
    // The text is also the tail of a message about "3x", so one count covers both keys. A number
    // with letters after it is refused whole, not read as 3.
    EXPECT_EQ(timesLogged("x isn't an int, check the json"), 2);
}

TEST_F(BonusPoolTest, TheFirstPoolOfAKeyStaysAndAResetEmptiesTheRegistry)
{
    // The bare 7 is no pool object; it is passed over, and the pool after it still loads.
    load(
        R"({"key_name": "p", "items": {"2": "bonus_multiplier"}}, {"key_name": "p", "items": {"4": "bonus_multiplier"}},
        7, {"key_name": "q"})");
    EXPECT_EQ(timesLogged("Duplicate BonusPool key: p"), 1);
    EXPECT_TRUE(BonusPool::find("p")->findItem("2"));
    EXPECT_FALSE(BonusPool::find("p")->findItem("4"));
    // A pool without an items block is registered all the same, with no items.
    EXPECT_TRUE(BonusPool::find("q")->items.empty());
    EXPECT_FALSE(BonusPool::find("q")->reevaluationItem());

    BonusPool::resetStaticClassData();
    EXPECT_FALSE(BonusPool::find("p"));
    EXPECT_FALSE(BonusPool::find("q"));
}

TEST_F(BonusPoolTest, AMalformedReevaluationStillMakesAReevaluationItem)
{
    expectError("Found no data where expected in reevaluations block of bonus_pools");
    expectError("Found no data where expected in reevaluations block of bonus_pools: empty");
    load(
        R"({"key_name": "p", "items": {"none": {}, "empty": {"reevaluations": {}}, "plain": {"reevaluations": {"a": 1}},
        "blank": {"reevaluations": {"a": {}}}}})");
    const Shared<BonusPool> pool = BonusPool::find("p");
    // The three lack a usable first entry in different ways: no reevaluations block, an empty one,
    // and an entry that is a number. Each still gets a reevaluations object, but its symbol list
    // stays unset, unlike the list of "blank".
    for (const char* key : {"none", "empty", "plain"}) {
        SCOPED_TRACE(key);
        ASSERT_TRUE(pool->findItem(key)->reevaluations);
        EXPECT_FALSE(pool->findItem(key)->reevaluations->excludeSymbols);
    }
    // The later object-valued item is the pool's reevaluation item; an empty list still names one blank.
    EXPECT_EQ(pool->reevaluationItem(), pool->findItem("blank"));
    EXPECT_EQ(pool->findItem("blank")->reevaluations->excludeSymbols, (List<std::string>{""}));
}

} // namespace

} // namespace casino
