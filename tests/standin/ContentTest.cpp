#include "standin/core/Content.h"
#include "tests/standin/WireClient.h"

namespace standin {
namespace {

class ContentTest : public StandInTest {};

// The stand-in plays a machine by its grid, theme, features and bonuses; the layout of its scenes, some half of every
// record, is the game's alone and would only take the stand-in's memory.
TEST_F(ContentTest, AMachinesRecordIsKeptWithoutTheGamesScenes)
{
    const Content content(options().contentFolder);
    const DataNode& record = content.machines()["baldrun01"];
    EXPECT_FALSE(record.has("scenes"));
    for (const char* part : {"classes", "grid", "theme", "features", "bonuses"})
        EXPECT_TRUE(record.has(part)) << part;
}

// A feature's message of the day tells of it once: each start and the first return to the lobby show one message, and
// a message told again came back at the next start after the player had met its feature in play. The day's challenge
// alone is new each day of its week, and told each day.
TEST_F(ContentTest, EachFeaturesMessageIsToldOnceButTheDaysChallengeOnceADay)
{
    const Content content(options().contentFolder);
    for (const DataNode& message : content.table("global")["new_game_dialogues"].items()) {
        const std::string key = message["key_name"].asString();
        EXPECT_EQ(message["max_views"].asInt(1), key == "daily_challenge" ? 7 : 1) << key;
        EXPECT_EQ(message["once_a_day"].asBool(), key == "daily_challenge") << key;
    }
}

} // namespace
} // namespace standin
