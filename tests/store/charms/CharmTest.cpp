/*
 * Checks what charms have in common: reading definitions and pay tables, activation and expiry,
 * the renewal wait, inbox items and server events. The fixture loads a list with deliberate gaps
 * and errors, and the cases look their charms up in it by key. Charms and inbox items are held in
 * static lists, which the destructor empties. An error the code should log is announced with
 * expectError before the call that logs it.
 */
#include "store/charms/Charm.h"

#include "core/json/JSON.h"
#include "core/time/GameTimer.h"
#include "features/inbox/InboxItem.h"
#include "server/Server.h"
#include "tests/support/SceneTest.h"

using namespace casino;

namespace {

constexpr int start = 1'800'000'000;

// Of the eight definitions five are kept. The repeated xp_boost and the entries with an empty or
// unknown class are dropped.
class CharmTest : public SceneTest {
protected:
    CharmTest()
    {
        GameTimer::startSession(start);
        // The first xp_boost wins over the second, as its duration of 600 and modify_by of 2 show
        // later.
        expectError("Charm.populateAll() - Duplicate key_name: xp_boost");
        Charm::populateAll(JSON::parse(R"({"charms": [
            {"key_name": "xp_boost", "base_type_class": "ModifyXPCharm", "base_type": "modify_xp", "rarity": 2,
                "title": "XP Boost", "parameters": {"duration": 600, "modify_by": 2}},
            {"key_name": "xp_boost", "base_type_class": "ModifyXPCharm", "rarity": 9},
            {"key_name": "vip", "base_type_class": "ModifyVIPPointsCharm", "base_type": "modify_vip_points",
                "rarity": 1, "parameters": {"modify_by": 3}, "selectable_with_purchase": false},
            {"key_name": "claim_free_coins_30", "base_type_class": "ModifyClaimFreeCoinsTimerCharm", "rarity": 1},
            {"key_name": "old", "base_type_class": "Charm", "rarity": -1},
            {"key_name": "social", "base_type_class": "Charm", "rarity": 5, "is_social": true},
            {"key_name": "no_class", "base_type_class": ""},
            {"key_name": "unknown", "base_type_class": "NoSuchCharm"}]})")
                ->getJsonArray("charms"));
    }
    ~CharmTest() override
    {
        InboxItem::all = {};
        Charm::resetStaticClassData();
    }

    // Keeps the order of the list, so comparing the result checks the sorting too.
    static List<std::string> keysOf(const List<Shared<Charm>>& charms)
    {
        List<std::string> keys;
        for (const Shared<Charm>& charm : charms)
            keys.push_back(charm->keyName);
        return keys;
    }
};

} // namespace

TEST_F(CharmTest, DefinitionsAreReadWithTheirDefaultsAndSortedByRarity)
{
    // This map keeps the order of the JSON and includes the deprecated entry.
    EXPECT_EQ(Charm::all.keys(), (List<std::string>{"xp_boost", "vip", "claim_free_coins_30", "old", "social"}));
    // Rarities run 1, 1, 2, 5, and the entry with -1 is left out. The two charms of rarity 1 do
    // not keep their reading order: vip was read first but comes second.
    EXPECT_EQ(keysOf(Charm::allNotDeprecated), (List<std::string>{"claim_free_coins_30", "vip", "xp_boost", "social"}));
    // vip is missing because it is not selectable with a purchase, and social because it is not
    // valid to show.
    EXPECT_EQ(keysOf(Charm::getVisibleCharms(true)), (List<std::string>{"claim_free_coins_30", "xp_boost"}));

    const Shared<Charm> xp = Charm::find("xp_boost");
    EXPECT_EQ(xp->duration, 600);
    EXPECT_EQ(xp->modifyBy, 2);
    // This definition has no parameters and no purchase flag, so both values checked here are
    // defaults.
    EXPECT_EQ(Charm::find("claim_free_coins_30")->modifyBy, 1);
    EXPECT_TRUE(Charm::find("claim_free_coins_30")->isSelectableWithPurchase);
    EXPECT_TRUE(Charm::find("old")->isDeprecated);
    EXPECT_FALSE(Charm::find("old")->isValidToShow());
    EXPECT_FALSE(Charm::find("social")->isValidToShow());
}

TEST_F(CharmTest, PayTablesMapWinIdsToCharms)
{
    expectError("Charm.parsePayTableData: Failed to find charm_key: gone");
    Charm::parsePayTableData(JSON::parse(R"({
        "charms_sapphire": {"pay_tables": [{"rounds": [{"wins": [
            {"id": "1", "charm_key": "vip"}, {"id": "2", "charm_key": "gone"}]}]}]},
        "charms_empty": {"pay_tables": [{"rounds": [{"wins": []}]}]},
        "charms_no_rounds": {"pay_tables": [{"rounds": []}]},
        "charms_no_tables": {"pay_tables": []}})"));
    // A round without wins is enough for a table to be kept. The two entries that have no round or
    // no table are left out.
    EXPECT_EQ(Charm::payTables.keys(), (List<std::string>{"charms_sapphire", "charms_empty"}));
    EXPECT_EQ(Charm::getCharmByWinId("charms_sapphire", "1"), Charm::find("vip"));
    // An unknown charm key and an unknown table both give an empty result.
    EXPECT_FALSE(Charm::getCharmByWinId("charms_sapphire", "2"));
    EXPECT_FALSE(Charm::getCharmByWinId("charms_ruby", "1"));
    EXPECT_TRUE(Charm::getPayTable("charms_empty")->empty());
}

TEST_F(CharmTest, TheActiveCharmModifiesItsFeatureUntilItsTimeRunsOut)
{
    EXPECT_EQ(Charm::activeCharmModifyBy("modify_vip_points", 1), 1);
    Charm::find("xp_boost")->activate();
    // The active charm is of another type, so the caller's default of 1 comes back unchanged.
    EXPECT_EQ(Charm::activeCharmModifyBy("modify_vip_points", 1), 1);
    EXPECT_EQ(Charm::activeCharmModifyBy("modify_xp", 1), 2);
    EXPECT_FALSE(Charm::find("vip")->canActivate());

    expectError("You can only call overrideDuration() on the active charm.");
    // vip is not active, so the call only logs the error. The 600 seconds of xp_boost must not
    // change, which the next steps confirm.
    Charm::find("vip")->overrideDuration(5);

    // At 599 of 600 seconds the charm still runs. One more second and an update end it.
    clock.advance(599);
    Charm::update();
    EXPECT_TRUE(Charm::isActiveCharmType("modify_xp"));
    clock.advance(1);
    Charm::update();
    EXPECT_FALSE(Charm::activeCharm());
}

TEST_F(CharmTest, ARenewalCountdownForbidsAnotherActivation)
{
    const Shared<Charm> vip = Charm::find("vip");
    // The renewal time is an absolute time, not a duration. Once it is reached the charm is
    // allowed again without an update, and 0 removes the timer.
    vip->setRenewTime(start + 60);
    EXPECT_FALSE(vip->canActivate());
    clock.advance(60);
    EXPECT_TRUE(vip->canActivate());
    vip->setRenewTime(0);
    EXPECT_FALSE(vip->activationTimer);
}

TEST_F(CharmTest, HeldCharmsAreInboxItems)
{
    const Shared<Charm> vip = Charm::find("vip");
    vip->createInboxItem(true, 2, "e1");
    // Created with false and a count of 0, xp_boost does not count as held.
    Charm::find("xp_boost")->createInboxItem(false, 0, "");
    EXPECT_EQ(InboxItem::all.count(), 2);
    EXPECT_EQ(InboxItem::all.front()->type, "won_charm");
    EXPECT_EQ(InboxItem::all.front()->eventId, "e1");
    EXPECT_TRUE(Charm::doesPlayerHaveCharm());
    EXPECT_TRUE(vip->isInInbox());
    EXPECT_FALSE(Charm::find("xp_boost")->isInInbox());
}

TEST_F(CharmTest, ServerEventsKeepTheWinAndTheMeter)
{
    // Sent through the server's dispatcher, so this also checks that the event type reaches the
    // charm code.
    Server::dispatchEvents({JSON::parse(R"({"type": "charm_outcome2", "charm_key": "vip", "event": "w1"})")});
    ASSERT_TRUE(Charm::winData);
    EXPECT_EQ(Charm::winData->getString("event"), "w1");
    // Outside delayed redemption the charm waits for its reveal instead of going to the inbox.
    EXPECT_TRUE(InboxItem::all.empty());

    // A percentage that is not a number and a grant for another reason must be tolerated. Neither
    // adds an item, as the count at the end shows.
    Server::dispatchEvents({JSON::parse(R"({"type": "charm_update", "charm_meter_percent": "lots"})")});
    Server::dispatchEvents({JSON::parse(R"({"type": "one_time_charm_grant", "reason": "other"})")});

    // vip with a count of 2 makes two items, while the unknown key is skipped whatever its count.
    Charm::acceptGrantedCharms(JSON::parse(R"({"event": "g1", "charms": [{"charm_key": "vip", "count": 2},
        {"charm_key": "gone", "count": 5}]})"));
    EXPECT_EQ(InboxItem::all.count(), 2);
}
