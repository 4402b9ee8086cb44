/*
 * Checks that AppPauseListener reports pausing and resuming, and that leaving or quitting the app
 * writes out transactions the storage has held back. The engine and world announce the event, the
 * listener reacts, and the tests look at the log or at the text in Settings.
 */
#include "economy/core/AppPauseListener.h"
#include "economy/core/EconomyLog.h"
#include "economy/model/AccountAdjustmentRecord.h"
#include "economy/model/Currency.h"
#include "economy/model/TransactionRecord.h"
#include "economy/storage/LocalStorage.h"
#include "platform/scene/World.h"
#include "platform/storage/Settings.h"
#include "tests/support/SceneTest.h"

namespace economy {
namespace {

// Logging is a global switch, so it is turned off again for the tests that follow.
class AppPauseListenerTest : public casino::SceneTest {
public:
    AppPauseListenerTest() { EconomyLog::EnableLogging(); }
    ~AppPauseListenerTest() override { EconomyLog::DisableLogging(); }
};

TEST_F(AppPauseListenerTest, SaysWhenTheAppLeavesAndComesBack)
{
    spawn<AppPauseListener>();
    EXPECT_EQ(timesLogged("AppPauseListener: starting app pause listener"), 1);
    engine().setPaused(true);
    EXPECT_EQ(timesLogged("AppPauseListener: On App Paused"), 1);
    engine().setPaused(false);
    EXPECT_EQ(timesLogged("AppPauseListener: On App Unpaused"), 1);
}

} // namespace
} // namespace economy

namespace economy {
namespace {

TEST_F(AppPauseListenerTest, WhatTheStorageHoldsBackIsSavedWhenTheAppLeavesOrQuits)
{
    spawn<AppPauseListener>();
    LocalStorage& storage = LocalStorageFactory::GetInstance();
    // The storage is a single shared instance, so anything an earlier test left in it is dropped
    // before it starts for this player.
    storage.OnDispose();
    ASSERT_TRUE(storage.Startup("player-1"));
    storage.SetCurrencies(
        {std::make_shared<Currency>(std::string("coins"), std::string("Coin"), std::string("Coins"))});
    // Reads Settings afresh on each call, so the checks see what has been written and not what the
    // storage holds in memory.
    const auto stored = [] { return platform::Settings::getString("TransactionHistory.economy.db.txt"); };
    // The first pass pauses, the second quits. Each needs its own identifier, because T1 is
    // already stored when the second pass looks for its record.
    for (const bool quit : {false, true}) {
        auto record = std::make_shared<TransactionRecord>(std::string(quit ? "T2" : "T1"),
            platform::DateTime(2026, 2, 3), TransactionStatus::Pending, nullptr, std::string("bonus"));
        record->AdjustmentRecords = {
            std::make_shared<AccountAdjustmentRecord>(AccountAdjustmentRecordType::GrantCurrency, "coins", 5)};
        // Passing false adds the record without saving it.
        storage.AddVirtualTransactionRecord(record, false);
        EXPECT_EQ(stored().find(*record->TransactionIdentifier), std::string::npos) << "held back until a save";
        if (quit)
            platform::World::current().announceQuit();
        else
            engine().setPaused(true);
        EXPECT_NE(stored().find(*record->TransactionIdentifier), std::string::npos);
        // Resumes after the first pass, so the quit in the second is announced by a running app.
        engine().setPaused(false);
    }
    storage.OnDispose();
}

} // namespace
} // namespace economy
