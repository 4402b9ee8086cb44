#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/storage/Resources.h"
#include "tests/support/SceneTest.h"
#include "tests/support/TieredRecipes.h"

#include <map>

namespace casino {
namespace {

using TestersKeysTest = SceneTest;

// A tester who presses C looks for the machine's bonus game and U for its scatter pick, as the developer panel names
// the keys: an instant prize that took C left a board such as Cocoa Cottage's toy box on a digit, where no tester
// looked for it.
TEST_F(TestersKeysTest, EachKeyForcesABonusOfItsOwnKind)
{
    for (const std::string& key : Files::folderNames(Resources::folder() + "/machines")) {
        SCOPED_TRACE(key);
        const DataNode record = *Resources::data("machines/" + key + "/machine");
        std::map<int, DataNode> recipes = tieredRecipes(record);
        std::map<std::string, int> tierOnKey;
        const DataNode scene = *Resources::data("machines/" + key + "/base_game");
        for (const DataNode& forced :
            scene["components"]["ForcedOutcomeRegistrationModule"]["forcedOutcomeList"].items())
            tierOnKey[forced["forcedOutcomeType"].asString()] = forced["forcedOutcome"]["tierId"].asInt();
        const auto typeOnKey = [&](const std::string& kind) {
            const auto on = tierOnKey.find(kind + "_FORCED_OUTCOME");
            return on != tierOnKey.end() && recipes.contains(on->second) ? recipes[on->second]["type"].asString()
                                                                         : std::string();
        };

        bool hasABoard = false;
        for (const auto& [tier, recipe] : recipes) {
            const std::string type = recipe["type"].asString();
            hasABoard |= record["bonuses"].items().contains(recipe) && type != "free_spins" && type != "credits";
            if (type == "scatter")
                EXPECT_TRUE(typeOnKey("SCATTER_BONUS") == type || typeOnKey("SECONDARY_SCATTER_BONUS") == type)
                    << "The scatter " << recipe["name"].asString() << " is on neither U nor I";
        }
        if (hasABoard)
            EXPECT_NE(typeOnKey("CHALLENGE"), "credits") << "C forces an instant prize beside a bonus game";
    }
}

} // namespace
} // namespace casino
