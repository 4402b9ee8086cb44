/*
 * Checks that a dispatched server event reaches the bonus presenter through the registered
 * delegates, and that DataVersions reports the version SlotGameData holds.
 */
#include "bonus/BonusGamePresenter.h"
#include "core/json/JSON.h"
#include "server/DataVersions.h"
#include "server/Server.h"
#include "slots/data/SlotGameData.h"
#include "tests/support/SceneTest.h"

#include <utility>

namespace casino {
namespace {

class HandedInSceneTest : public SceneTest {};

TEST_F(HandedInSceneTest, TheServersOwnHandlersReachTheGameAndTheDataVersionsReachTheRequests)
{
    Server::registerEventDelegates();
    Server::dispatchEvents({JSON::parse(R"({"type":"pending_bonus_summary_id","event":"bonus-7","game":3})")});
    EXPECT_EQ(BonusGamePresenter::NextBonusGameIdentifier(), "bonus-7");

    // The version is static and outlives the test, so the old value is kept for restoring;
    // EXPECT_EQ, unlike ASSERT_EQ, lets a mismatch still reach that restore.
    const std::string read = std::exchange(SlotGameData::dataVersion, "1234");
    EXPECT_EQ(DataVersions::gameData(), "1234");
    SlotGameData::dataVersion = read;
}

} // namespace
} // namespace casino
