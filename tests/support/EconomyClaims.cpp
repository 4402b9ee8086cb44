#include "tests/support/EconomyClaims.h"

#include "economy/core/EconomyManager.h"
#include "standin/StandIn.h"
#include "standin/backend/Economy.h"
#include "standin/core/Player.h"

#include <atomic>
#include <gtest/gtest.h>

namespace casino {

std::string beginClaim(const standin::StandIn& server, int64_t coins, std::string id)
{
    // Shared by every call in the process and stepped before use, so the first is granted-1.
    static std::atomic<int> made = 0;
    if (id.empty())
        id = "granted-" + std::to_string(++made);
    server.withPlayer([&](standin::Player& player) {
        standin::Economy::recordGrant(player, id,
            platform::DataNode::object({{"virtual_currency_adjustments", platform::DataNode::array({coins})}}));
    });
    auto& library = economy::EconomyManager::GetInstance();
    // A refusal fails the test but does not stop it here.
    EXPECT_TRUE(library.BeginVirtualTransaction(id, "test"));
    library.GrantVirtualCurrency(id, "coins", coins);
    return id;
}

} // namespace casino
