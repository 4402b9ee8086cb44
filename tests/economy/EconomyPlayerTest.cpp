/*
 * Checks the player's identity and the arithmetic on its holdings, without storage or server.
 * Balances arrive as a plain list whose positions follow the currency list, and are then worked on
 * by currency code. Adjusting adds to what is there, whereas setting replaces it. The current time
 * is passed in, so expiry results are exact.
 */
#include "economy/model/EconomyPlayer.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Cohort.h"
#include "economy/model/Currency.h"
#include "economy/model/EconomyPlayerData.h"

#include <gtest/gtest.h>

namespace economy {
namespace {

using enum AccountAdjustmentRecordType;
using platform::DateTime;

// The order matters: the first balance in a list belongs to coins, the second to gems and the
// third to tickets.
CurrencyList threeCurrencies()
{
    return {std::make_shared<Currency>("coins", "coin", "coins"), std::make_shared<Currency>("gems", "gem", "gems"),
        std::make_shared<Currency>("tickets", "ticket", "tickets")};
}

// The last three texts are signatures; "b" is the one read back as the balance signature.
EconomyPlayerData snapshot(BalanceList balances)
{
    return EconomyPlayerData(std::move(balances), {}, {}, {}, threeCurrencies(), "b", "i", "e");
}

TEST(EconomyPlayerTest, TheLoginIdentificationPrefersThePlayerId)
{
    EconomyPlayer player;
    EXPECT_EQ(player.GetLoginIdentification(), "UNKNOWN");
    player.SetQid("7");
    EXPECT_EQ(player.GetLoginIdentification(), "SNID-None-QID-7");
    // The network identity wins over the earlier identifier "7", which is still set.
    player.SetSnid(Snid::Facebook);
    player.SetSnuid("42");
    EXPECT_EQ(player.GetLoginIdentification(), "SNID-Facebook-SNUID-42");
    // A value without a name in the enumeration is written as its number.
    player.SetSnid(static_cast<Snid>(77));
    EXPECT_EQ(player.GetLoginIdentification(), "SNID-77-SNUID-42");
    player.SetPlayerId("p-9");
    EXPECT_EQ(player.GetLoginIdentification(), "p-9");
    // An empty player id counts as none, so the next best identification is used again.
    player.SetPlayerId("");
    EXPECT_EQ(player.GetLoginIdentification(), "SNID-77-SNUID-42");
}

TEST(EconomyPlayerTest, CheckpointsCountOnlyOnceInUse)
{
    EconomyPlayer player;
    // -1 marks checkpoints as not in use, and incrementing must not turn it into 0. Once set to 5,
    // the next one is 6.
    EXPECT_EQ(player.IncrementCurrentCheckpoint(), -1);
    EXPECT_EQ(player.CurrentCheckpoint(), -1);
    player.SetCurrentCheckpoint(5);
    EXPECT_EQ(player.IncrementCurrentCheckpoint(), 6);

    player.SetPlayerIdentity(Snid::Anonymous, "s", "t", "q", "p", 3);
    player.SetOtherPlayerIdentity(Snid::Facebook, "oq", "op", "ot");
    EXPECT_FALSE(player.IsNonVelkUser());
    // The reset is partial: network, token and synced checkpoint are cleared, while the player id
    // and the other identity survive.
    player.OnDestroy();
    EXPECT_EQ(player.GetSnid(), Snid::None);
    EXPECT_EQ(player.Token(), std::nullopt);
    EXPECT_EQ(player.LastSyncedCheckpoint(), -1);
    EXPECT_EQ(player.PlayerId(), "p");
    EXPECT_EQ(player.OtherQid(), "oq");
    EXPECT_TRUE(player.IsNonVelkUser());
}

TEST(EconomyPlayerTest, BalancesFollowTheCurrencyOrder)
{
    // Two balances for three currencies leave tickets without an entry, not with a zero.
    const EconomyPlayerData shortList = snapshot({100, -5});
    EXPECT_EQ(shortList.KeyedBalances().count(), 2);
    EXPECT_EQ(shortList.KeyedBalances().at("gems"), -5);
    // The fourth balance has no currency to belong to and is dropped.
    EXPECT_EQ(EconomyPlayerData::GetKeyedBalances({1, 2, 3, 4}, threeCurrencies()).count(), 3);
    // The way back fills gaps with zero: gems are not in the map, so the middle position becomes
    // 0.
    EXPECT_EQ(EconomyPlayerData::GetNonKeyedBalances({{"coins", 9}, {"tickets", 4}}, threeCurrencies()),
        (BalanceList{9, 0, 4}));

    EconomyPlayerData gaps = snapshot({100});
    // A currency that the list did not reach starts from nothing.
    gaps.AdjustCurrency({ReduceCurrency, "tickets", 3});
    gaps.AdjustCurrency({GrantCurrency, "coins", 20});
    // Nothing stops at zero here: 0 less 3 gives -3, and 100 plus 20 gives 120.
    EXPECT_EQ(gaps.KeyedBalances().at("tickets"), -3);
    EXPECT_EQ(gaps.KeyedBalances().at("coins"), 120);
    // Setting ignores the 120 already there, but the record's type still decides the sign, so a
    // reduction of 7 gives -7.
    gaps.SetCurrency({ReduceCurrency, "coins", 7});
    EXPECT_EQ(gaps.KeyedBalances().at("coins"), -7);
    // The clone is rebuilt from the list, which the adjustments did not touch.
    EXPECT_EQ(gaps.Clone()->KeyedBalances().at("coins"), 100);
    EXPECT_FALSE(gaps.Clone()->KeyedBalances().contains("tickets"));
}

TEST(EconomyPlayerTest, GoodsAdjustQuantitiesAndExtendExpiriesBySeconds)
{
    const DateTime now(2026, 12, 29, 12, 0);
    EconomyPlayerData data = snapshot({0, 0, 0});
    // Removing a good that is not held gives a negative quantity.
    data.AdjustGood({RemoveGood, "hat", 3}, now);
    EXPECT_EQ(data.Inventory().at("hat"), -3);

    // A duration is in seconds, as the service sends it: an hour is an hour, not 3.6 seconds.
    data.AdjustGood({GrantGood, "boost", 1, 3600}, now);
    EXPECT_EQ(data.InventoryExpiries().at("boost"), now.addHours(1));
    // A good with a duration is tracked by its expiry alone and adds no quantity.
    EXPECT_FALSE(data.Inventory().contains("boost"));
    data.SetInventoryExpiries({{"lapsed", now.addDays(-1)}});
    // An adjustment extends the stored expiry even when that has passed: yesterday plus 60 seconds
    // is still in the past.
    data.AdjustGood({GrantGood, "lapsed", 1, 60}, now);
    EXPECT_EQ(data.InventoryExpiries().at("lapsed"), now.addDays(-1).addSeconds(60));

    // Setting counts from now and disregards the old expiry, so the good runs out 120 seconds from
    // now.
    data.SetGood({GrantGood, "lapsed", 1, 120}, now);
    EXPECT_EQ(data.InventoryExpiries().at("lapsed"), now.addSeconds(120));
    data.SetGood({GrantGood, "hat", 2}, now);
    EXPECT_EQ(data.Inventory().at("hat"), 2);

    // The currencies are passed in so that each one ends with an explicit 0 and not with a missing
    // entry. The signatures are left as they were.
    data.ClearAll(threeCurrencies());
    EXPECT_EQ(data.KeyedBalances().at("tickets"), 0);
    EXPECT_TRUE(data.Inventory().empty());
    EXPECT_TRUE(data.InventoryExpiries().empty());
    EXPECT_EQ(data.BalanceSignature(), "b");
}

TEST(EconomyPlayerTest, CohortsKeepTheirStoredForm)
{
    const Cohort cohort("whales", "Big spenders");
    EXPECT_EQ(cohort.ToString(), "[class = cohort][code = whales][name = Big spenders]");
    // A round trip through the dictionary must keep both fields, and a null dictionary gives a
    // null cohort.
    const auto read = Cohort::FromDictionary(cohort.ToDictionary());
    EXPECT_EQ(read->Code(), "whales");
    EXPECT_EQ(read->Name(), "Big spenders");
    EXPECT_EQ(Cohort::FromDictionary(nullptr), nullptr);
}

} // namespace
} // namespace economy
