/*
 * Loads made-up machines one after another through the game's own loading routine and looks at
 * which of their entries the global tables still hold. The fixture answers each request for a
 * machine's data file with JSON built from the machine's key, so a key such as "m2" decides every
 * name to look for. The tables are shared by the whole process, and what a test finds depends on
 * the order of its loads. Four machines are kept at a time, and a fifth pushes out the one loaded
 * longest ago.
 */
#include "app/loading/RecentGameData.h"
#include "app/GameState.h"
#include "app/Glb.h"
#include "bonus/BonusGame.h"
#include "bonus/BonusGamePaytable.h"
#include "bonus/ThresholdLadderGame.h"
#include "lobby/data/LobbyGame.h"
#include "media/audio/AudioInfo.h"
#include "platform/base/Strings.h"
#include "platform/net/WebRequest.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/storage/Resources.h"
#include "slots/data/PayTable.h"
#include "slots/data/ReelStrip.h"
#include "slots/data/SlotGameData.h"
#include "tests/support/SessionTest.h"

namespace casino {
namespace {

/// Machines whose data files are written here: each brings entries of its own to every table, some bring one that
/// another machine's file also lists ("shared"), and m1 lists a pay table that the login's data already holds.
class RecentGameDataTest : public SessionTest {
public:
    RecentGameDataTest()
    {
        // The login comes first, so that its pay tables are already registered when m1's file
        // lists one of them again.
        logIn();
        Resources::put("scenes/Loading", DataNode::object({}));
        WebRequest::setInterceptor([this](WebRequest& request) { answerDataFile(request); });
    }

    // The interceptor holds this fixture's address, so it must not outlive it.
    ~RecentGameDataTest() override { WebRequest::setInterceptor(nullptr); }

    static std::string dataFileOf(const std::string& key)
    {
        const bool listsShared = key == "m1" || key == "m4";
        const std::string strips = "{\"key_name\": \"" + key + "_strip\", \"symbols\": [\"A\"]}"
            + (listsShared ? R"(, {"key_name": "shared_strip", "symbols": ["B"]})" : "");
        // For m1 the added piece closes the "pickem" group and opens a "wheel" group, which the
        // tail of the returned text then closes in its place.
        const std::string picks = "{\"key_name\": \"" + key + "_pick\"}"
            + (key == "m1" ? R"(]}, {"key_name": "wheel", "pay_tables": [{"key_name": "daily_triple_wheel"})" : "");
        // The two files spell the shared sound's key apart, as sound keys are known in any case.
        const std::string sharedSound = key == "m1" ? "Shared_Sound" : "SHARED_SOUND";
        const std::string sounds = "{\"key_name\": \"" + key + "_sound\", \"asset_index_key\": \"chime\"}"
            + (listsShared ? ", {\"key_name\": \"" + sharedSound + "\", \"asset_index_key\": \"chime\"}" : "");
        return "{\"key_name\": \"" + key + "\", \"reel_strips\": [" + strips + "], \"pay_tables\": [{\"key_name\": \""
            + key + "_pays\"}], \"bonus_games_data\": [{\"key_name\": \"" + key
            + "_bonus\"}], \"bonus_game_pay_tables\": [{\"key_name\": \"pickem\", \"pay_tables\": [" + picks
            + "]}], \"threshold_ladder_games\": [{\"key_name\": \"" + key + "_ladder\"}], \"audio_assets\": [" + sounds
            + "]}";
    }

    void answerDataFile(WebRequest& request)
    {
        // For a URL ending in "/m1_data.dat" the key is what lies between the last slash and
        // "_data.dat", "m1". Other requests go by without an answer from here.
        const std::string& url = request.url();
        const std::size_t end = url.find("_data.dat");
        if (end == std::string::npos)
            return;
        const std::size_t start = url.rfind('/', end) + 1;
        const std::string key = url.substr(start, end - start);
        request.answer(dataFileOf(key));
    }

    void loadGame(const std::string& key)
    {
        const auto game = makeShared<LobbyGame>();
        game->keyName = key;
        // The loading routine takes no argument, so the machine is made the current game first,
        // and taken off again once its data is in.
        GameState::pushGame(game);
        const auto loading = RoutineRunner::instance()->StartCoroutine(Glb::prepGameLoad());
        ASSERT_TRUE(runUntil([&] { return loading->isDone(); }));
        GameState::pop();
    }

    /// Whether every table holds the entries that only this machine's file brings.
    static bool holdsOwnEntries(const std::string& key)
    {
        return SlotGameData::find(key) && ReelStrip::contains(key + "_strip") && PayTable::contains(key + "_pays")
            && BonusGame::find(key + "_bonus") && BonusGamePaytable::contains("pickem", key + "_pick")
            && ThresholdLadderGame::find(key + "_ladder") && AudioInfo::contains(key + "_sound");
    }

    // Stricter than the negation of holdsOwnEntries: a machine with only some of its entries
    // removed fails both checks.
    static bool holdsNoneOfOwnEntries(const std::string& key)
    {
        return !SlotGameData::find(key) && !ReelStrip::contains(key + "_strip") && !PayTable::contains(key + "_pays")
            && !BonusGame::find(key + "_bonus") && !BonusGamePaytable::contains("pickem", key + "_pick")
            && !ThresholdLadderGame::find(key + "_ladder") && !AudioInfo::contains(key + "_sound");
    }
};

TEST_F(RecentGameDataTest, TheOldestMachineIsLetGoWithWhatOnlyItsFileBrought)
{
    for (const char* key : {"m1", "m2", "m3", "m4"})
        loadGame(key);
    for (const char* key : {"m1", "m2", "m3", "m4"})
        EXPECT_TRUE(holdsOwnEntries(key)) << key;

    loadGame("m5");
    EXPECT_TRUE(holdsNoneOfOwnEntries("m1"));
    for (const char* key : {"m2", "m3", "m4", "m5"})
        EXPECT_TRUE(holdsOwnEntries(key)) << key;
    // m4 lists the shared strip and sound too, and the login brought the daily wheel's pay table.
    EXPECT_TRUE(ReelStrip::contains("shared_strip"));
    // Found in lower case, though m1 spells the key "Shared_Sound" and m4 "SHARED_SOUND".
    EXPECT_TRUE(AudioInfo::contains("shared_sound"));
    EXPECT_TRUE(BonusGamePaytable::contains("wheel", "daily_triple_wheel"));

    // With m2 to m5 held, these three push out m2, m3 and m4 in turn. m4 was the last holder of
    // the shared strip and sound, so they go with it.
    for (const char* key : {"m6", "m7", "m8"})
        loadGame(key);
    EXPECT_TRUE(holdsNoneOfOwnEntries("m4"));
    EXPECT_FALSE(ReelStrip::contains("shared_strip"));
    EXPECT_FALSE(AudioInfo::contains("shared_sound"));
    EXPECT_TRUE(BonusGamePaytable::contains("wheel", "daily_triple_wheel"));
}

TEST_F(RecentGameDataTest, AMachineVisitedAgainIsKeptLongerAndOneLetGoIsFetchedAgain)
{
    for (const char* key : {"m1", "m2", "m3", "m4"})
        loadGame(key);
    // The second visit makes m1 the newest, so the order from the oldest is now m2, m3, m4, m1.
    loadGame("m1");

    loadGame("m5");
    EXPECT_TRUE(holdsOwnEntries("m1"));
    EXPECT_TRUE(holdsNoneOfOwnEntries("m2"));

    // Fetched again, its data is registered afresh, without a complaint of duplicate keys.
    const int duplicatesBefore = timesLogged("Duplicate");
    // m3 is the oldest of m3, m4, m1 and m5 by now, so it makes room for m2.
    loadGame("m2");
    EXPECT_EQ(timesLogged("Duplicate"), duplicatesBefore);
    EXPECT_TRUE(holdsOwnEntries("m2"));
    EXPECT_TRUE(holdsNoneOfOwnEntries("m3"));
}

TEST_F(RecentGameDataTest, AGameResetLetsGoOfTheBonusCatalogueEntriesThatItKept)
{
    loadGame("m1");
    ASSERT_TRUE(BonusGame::find("m1_bonus"));
    // Nothing has pushed m1 out here, as it is the only machine loaded, so the reset alone must
    // drop both its bonus entry and the record that it is kept.
    Glb::reinitializeGame();
    EXPECT_FALSE(BonusGame::find("m1_bonus"));
    EXPECT_FALSE(RecentGameData::isKept("m1"));
}

} // namespace
} // namespace casino
