#include "standin/core/Content.h"

#include "platform/base/NameWords.h"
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

// A symbol's drawing is named in the pay tables by its file's name in words, written as a person writes them: the
// places, peoples and figures of legend that the file writes in lower case take their capitals, words that a person
// joins are joined, and an owner takes the apostrophe that the file leaves out.
TEST_F(ContentTest, DrawingsAreNamedInTheWordsThatAPersonWrites)
{
    const Content content(options().contentFolder);
    const NameWords drawings(content.setting("drawing_names"));
    const struct {
        const char* name;
        const char* words;
    } cases[] = {
        {"tnt_crate", "TNT crate"},
        {"retro_tv", "retro TV"},
        {"rally_suv", "rally SUV"},
        {"xray_film", "X-ray film"},
        {"spin_yoyo", "spin yo-yo"},
        {"beach_flipflops", "beach flip-flops"},
        {"flip_flop", "flip-flop"},
        {"two_finger_glove", "two-finger glove"},
        {"two_moons", "two moons"},
        {"four_leaf_clover", "four-leaf clover"},
        {"jack_o_lantern", "jack-o'-lantern"},
        {"hot_air_balloon", "hot-air balloon"},
        {"mount_fuji", "Mount Fuji"},
        {"t_rex", "T. rex"},
        {"ab_tile", "AB tile"},
        {"b_tile", "B tile"},
        {"jolly_roger", "Jolly Roger"},
        {"dutch_cow", "Dutch cow"},
        {"zeus_bolt", "Zeus bolt"},
        {"medusa", "Medusa"},
        {"murano_vase", "Murano vase"},
        {"cupid_bow", "cupid's bow"},
        {"cupid", "cupid"},
        {"captains_hook", "captain's hook"},
        {"giants_castle", "giant's castle"},
        {"miners_torch", "miner's torch"},
    };
    for (const auto& [name, words] : cases)
        EXPECT_EQ(drawings.wordsOf(name), words) << name;
}

} // namespace
} // namespace standin
