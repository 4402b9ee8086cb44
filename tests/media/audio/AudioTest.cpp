/*
 * Plays listed sounds through a running audio kit on the test scene's clock, and compares volumes,
 * returned players and the order of started sounds with worked values. The tests first fill the
 * sound table, with rows of their own or with the game's, then ask Audio for a sound by key and
 * let time pass, since fades, delays, queues and the default music move with the clock. Many of
 * the timings rest on the two seconds that a sound added by list() lasts.
 */
#include "media/audio/Audio.h"

#include "core/data/Data.h"
#include "core/json/JSON.h"
#include "devtools/DevGUIMenuAudio.h"
#include "media/audio/AudioInfo.h"
#include "media/audio/AudioListController.h"
#include "media/audio/PlayingAudio.h"
#include "media/audio/PlaylistInfo.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/sound/SoundSource.h"
#include "platform/sound/Sounds.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "slots/data/SlotGameData.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

using Keys = List<std::string>;

class AudioTest : public SceneTest {
public:
    AudioTest() { startAudio(); }

    // Needed again after restartEngine(), which is why it is a method of its own and not just the
    // constructor's body.
    void startAudio()
    {
        instantiate(Templates::load("kit/audio"));
        frames(6);
    }

    // The parser is given an object, so the bare rows are wrapped in one under a key and the array
    // is taken out again.
    static List<Shared<JSON>> rows(const std::string& text)
    {
        return JSON::parse("{\"rows\": [" + text + "]}")->getJsonArray("rows");
    }

    /// Lists a sound of two seconds.
    static void list(const std::string& key, const std::string& more = {})
    {
        // The key doubles as the file name, while the asset index stays the same for all. Extra
        // fields go in after a comma that is left out when there are none, so the row stays valid
        // JSON.
        AudioInfo::populateAll(rows(R"({"asset_index_key": "fanfare", "key_name": ")" + key + R"(", "file_name": ")"
            + key + "\"" + (more.empty() ? "" : ", " + more) + "}"));
    }

    // Returns the whole global section, as the sound defaults that the mapping test needs lie
    // beside the audio rows.
    static Shared<JSON> loadOurTable()
    {
        const auto global = JSON::parse(*Resources::read("server/audio"))->getJSON("global");
        AudioInfo::populateAll(global->getJsonArray("audio"));
        return global;
    }

    // The keys of the sounds that really started, in order; refused and still waiting ones are
    // absent, so comparing the whole list also shows that nothing else sounded.
    static const Keys& played() { return Sounds::instance().played(); }
};

TEST_F(AudioTest, TheTableIgnoresCaseFindsClonesAndKeepsTheFirstOfAKey)
{
    AudioInfo::populateAll(rows(R"({"key_name": "hit", "asset_index_key": "x/y/bonus_sounds.swf", "file_name": "h"},
        {"key_name": "HIT"}, {"key_name": "tune_clone", "asset_index_key": "resources_audio_music"})"));
    // The clip key joins the last part of the asset index, without its "_sounds.swf", to the file
    // name: "x/y/bonus_sounds.swf" and "h" give "bonus/h".
    EXPECT_EQ(AudioInfo::find("Hit")->clipKey, "bonus/h");
    EXPECT_TRUE(AudioInfo::find("hit")->hasChannelTag("type_sound"));
    EXPECT_TRUE(AudioInfo::find("Tune")->hasChannelTag("type_music"));
    EXPECT_EQ(timesLogged("Duplicate AudioInfo key: HIT"), 1);

    EXPECT_FALSE(Audio::play("unlisted"));
    EXPECT_TRUE(Audio::play("Hit"));
    EXPECT_TRUE(Audio::isPlaying("hit"));
    // Playing ignores case but this question does not: the sound runs under "hit", the spelling of
    // its row.
    EXPECT_FALSE(Audio::isPlaying("Hit"));
}

TEST_F(AudioTest, RefusesWithinTheReplayWindowAndWhenThePoolIsFull)
{
    list("rare", R"("no_replay_window": 0.2)");
    seconds(0.2);
    EXPECT_TRUE(Audio::play("rare"));
    seconds(0.1);
    EXPECT_FALSE(Audio::play("rare"));
    // 0.25 seconds after the accepted play, but just 0.15 after the refused one. With a window of
    // 0.2 this passes because a refusal does not start the window anew.
    seconds(0.15);
    EXPECT_TRUE(Audio::play("rare"));

    list("often");
    // The two plays of "rare" still hold players 0 and 1, so these take the ids from 2 up to the
    // last of the pool, and the next request finds none free.
    for (int slot = 2; slot < Audio::SOURCE_POOL_SIZE; ++slot) {
        EXPECT_EQ(Audio::play("often")->id(), slot);
        frames(1);
    }
    EXPECT_FALSE(Audio::play("often"));
}

TEST_F(AudioTest, DelayedPlaysCanBeCancelled)
{
    list("a");
    list("b");
    // A delayed play has no player to return yet, so the result is null although the request was
    // accepted.
    EXPECT_FALSE(Audio::playWithDelay("a", 0.5f));
    Audio::removeDelays();
    Audio::playWithDelay("b", 0.5f);
    EXPECT_TRUE(Audio::isSoundInRelativeDelayList("b"));
    seconds(0.6);
    EXPECT_EQ(played(), Keys{"b"});
    EXPECT_FALSE(Audio::isSoundInRelativeDelayList("a"));
}

TEST_F(AudioTest, AMissingSoundIsRefusedBeforeThePanelsLogHearsOfIt)
{
    list("a");
    // These switches are static and outlive the test, so they are put back at the end.
    const bool wasDebug = Data::debugMode;
    Data::debugMode = DevGUIMenuAudio::trackAudio = DevGUIMenuAudio::logAllAudio = true;
    EXPECT_FALSE(Audio::play(Shared<AudioInfo>(), Vec3{}, 1, 0, 0, 0));
    EXPECT_FALSE(Audio::play(Shared<AudioInfo>(), 1, 0, 0, 0));
    EXPECT_EQ(DevGUIMenuAudio::audioTrackingLog, "");
    EXPECT_TRUE(Audio::play("a"));
    EXPECT_NE(DevGUIMenuAudio::audioTrackingLog.find("Audio Play called a"), std::string::npos);
    Data::debugMode = wasDebug;
    DevGUIMenuAudio::trackAudio = DevGUIMenuAudio::logAllAudio = false;
    DevGUIMenuAudio::audioTrackingLog.clear();
}

TEST_F(AudioTest, LateStopsSpareThePlayersNextSound)
{
    list("a");
    const auto player = Audio::play("a");
    // The stop is due at 3 seconds. By then the player has been given a new sound, started at 2.5,
    // which would run until 4.5; at 3.5 it must still play, so a late stop belongs to the sound it
    // was asked for and not to the player.
    Audio::stopSound(player, 0, 3);
    seconds(2.5);
    player->stop(0);
    player->setupPlay(AudioInfo::find("a"), 1, 0, 0);
    seconds(1);
    EXPECT_TRUE(player->isPlaying());
}

TEST_F(AudioTest, LoopsFadesAndEvents)
{
    list("loop", R"("events": [{"key_name": "queue_loop"}, {"key_name": "beat", "trigger_time": 0.5}])");
    Keys heard;
    const AudioEventDelegate note = [&](const AudioEvent& event, Ref<PlayingAudio>) { heard.push_back(event.message); };
    const auto endless = Audio::play("loop");
    endless->addListeners({{"start", note}, {"beat", note}, {"end", note}});
    frames(1);
    // The last argument of -1 makes the sound play once in spite of its "queue_loop" event.
    const auto once = Audio::play("loop", 1, 0, 0, -1);
    seconds(0.4);
    EXPECT_EQ(heard, Keys{"start"});

    seconds(5);
    EXPECT_FALSE(once->isPlaying());
    // Elapsed time runs on across laps: 0.4 and 5 seconds make 5.4, though a lap takes 2.
    EXPECT_NEAR(endless->elapsedTime(), 5.4f, 0.05f);

    endless->stop(2);
    seconds(0.6);
    // The fade follows the square of what is left of it: after 0.6 of 2 seconds that is 0.7, and
    // 0.7 * 0.7 = 0.49.
    EXPECT_NEAR(endless->audioSource->volume, 0.49f, 0.02f);
    seconds(1.3);
    EXPECT_FALSE(endless->isPlaying());
    // More than two laps have passed, yet "beat" was heard once: listeners are not told again on
    // later laps.
    EXPECT_EQ(heard, (Keys{"start", "beat", "end"}));
}

TEST_F(AudioTest, DuckingRampsAndCapsTheRelativeVolume)
{
    list("bed", R"("tags": ["bed"], "volume": 0.5, "events": [{"key_name": "queue_loop"}])");
    list("horn",
        R"("duck_tags": [{"tag": "bed", "volume": 0.2, "start_duration": 0.5, "end_offset": -1, "end_duration": 1}])");
    const auto bed = Audio::play("bed", 0.8f);
    Audio::play("horn");
    // The horn lasts 2 seconds. Its duck falls from 1 to 0.2 in the first 0.5 and climbs back from
    // second 1 to 2. At 0.25 the level is 0.6, at 0.75 it is 0.2, at 1.5 it is 0.6 again. At 2.25
    // the duck would allow 1, but the bed was played at 0.8, and the lower of the two counts. The
    // row's own volume of 0.5 multiplies the result.
    for (const auto& [wait, level] : {std::pair{0.25, 0.6f}, {0.5, 0.2f}, {0.75, 0.6f}, {0.75, 0.8f}}) {
        seconds(wait);
        EXPECT_NEAR(bed->audioSource->volume, 0.5f * level, 0.02f);
    }
}

TEST_F(AudioTest, VoiceOversSkipOrQueueOtherSounds)
{
    list("speech", R"("tags": ["type_vo"])");
    list("aside", R"("tags": ["skip_if_vo"])");
    list("first", R"("tags": ["wait_for_vo"])");
    list("second", R"("tags": ["wait_for_vo"])");
    for (const char* key : {"speech", "aside", "first", "second"})
        Audio::play(key);
    // Long enough for three sounds in a row, so "second" is not merely late: with "first" already
    // waiting for the voice, it is dropped.
    seconds(6);
    EXPECT_EQ(played(), (Keys{"speech", "first"}));
}

TEST_F(AudioTest, DefaultMusicResumesSwitchesAndIsDroppedByAnAbortingEffect)
{
    for (const char* key : {"theme", "jingle", "bonus"})
        list(key, R"("tags": ["type_music"])");
    list("crash", R"("abort_tags": [{"tag": "type_music"}])");

    Audio::switchMusicKey("theme");
    Audio::playMusic("jingle");
    // The jingle ends at 2 seconds and the default theme follows, then starts over at 4.
    seconds(4.5);
    EXPECT_EQ(played(), (Keys{"jingle", "theme", "theme"}));

    Audio::switchMusicKeyImmediate("bonus", 0.1f);
    frames(1);
    Audio::play("crash");
    // Five silent seconds show that the effect ended the default music itself, not just the sound
    // then playing; otherwise "bonus" would have come back.
    seconds(5);
    EXPECT_EQ(played(), (Keys{"jingle", "theme", "theme", "bonus", "crash"}));
}

TEST_F(AudioTest, MutingFadesRefusesAndSurvivesARestart)
{
    list("a");
    const auto player = Audio::play("a");
    Audio::setMuteSound(true);
    seconds(0.6);
    EXPECT_LT(player->audioSource->volume, 0.01f);
    EXPECT_FALSE(Audio::play("a"));

    restartEngine();
    startAudio();
    EXPECT_TRUE(Audio::muteSound());
    EXPECT_FALSE(Audio::muteMusic());
}

TEST_F(AudioTest, PlaylistsCycleRunOutAndNestOneLevelDeep)
{
    list("a");
    list("b");
    PlaylistInfo::add("pair", {"a", "b"}, false, false);
    PlaylistInfo::add("outer", {"pair"}, false, false);
    PlaylistInfo::add("outermost", {"outer"}, false, false);
    for (const char* key : {"pair", "outer", "outermost", "pair"}) {
        Audio::play(key);
        frames(1);
    }
    // "pair" gives a, "outer" reaches b through it, and "outermost" lies a level too deep and
    // stays silent. The last "pair" gives b and not a, so the silent request still cost the list a
    // turn.
    EXPECT_EQ(played(), (Keys{"a", "b", "b"}));

    // Without cycling the list gives a and b once more and then runs out, which is logged.
    Audio::setCollectionCycling("pair", false);
    EXPECT_TRUE(Audio::play("pair") && Audio::play("pair"));
    EXPECT_FALSE(Audio::play("pair"));
    EXPECT_EQ(timesLogged("outside the bounds of the tracks list"), 1);
}

TEST_F(AudioTest, BeatDelaysAreWholeBeatsPastTheMinimum)
{
    list("pickup",
        R"("events": [{"key_name": "beat", "trigger_time": 0.5}, {"key_name": "pickup", "trigger_time": 0.2}])");
    list("square", R"("events": [{"key_name": "beat", "trigger_time": 0.5}])");
    list("free");
    // The beat is 0.5, and the delay must lie beyond the minimum, not on it: a minimum of 1 gives
    // 1.5. A sound without beat events counts its length as the beat, so 2.5 becomes 4 for "free".
    EXPECT_FLOAT_EQ(Audio::getBeatDelay("pickup", 1), 1.5f);
    EXPECT_FLOAT_EQ(Audio::getBeatDelay("pickup", 0), 0.5f);
    EXPECT_FLOAT_EQ(Audio::getBeatDelay("square", 1), 1.5f);
    EXPECT_FLOAT_EQ(Audio::getBeatDelay("free", 2.5f), 4);
    EXPECT_EQ(Audio::getBeatDelay("unlisted", 1), 0);
}

TEST_F(AudioTest, UnlistedKeysPlayByTheirFamily)
{
    loadOurTable();
    EXPECT_TRUE(Audio::play("TigerReelStop"));
    // Playing an unlisted key does not add it to the table.
    EXPECT_FALSE(AudioInfo::find("TigerReelStop"));
    EXPECT_FLOAT_EQ(Audio::getBeatDelay("rollup_default_loop", 1.1f), 1.25f);

    const auto rollup = Audio::play("rollup_default_loop");
    seconds(5);
    EXPECT_TRUE(rollup->isPlaying());

    Audio::switchMusicKey("PupParty");
    frames(1);
    EXPECT_TRUE(Audio::currentMusicPlayer()->audioInfo()->hasChannelTag("type_music"));
    EXPECT_EQ(Audio::getAudioClipLength("PupParty"), 16);
}

TEST_F(AudioTest, GenericKeysMapByNameThenByEntryThenByPattern)
{
    SlotGameData::populateDefaultSoundMap(loadOurTable()->getJSON("audio_defaults"));
    SlotGameData::populateAll(
        rows(R"({"key_name": "gen08", "sound_map": {"reel_stop": "Thud", "slam": "Bang", "spin": ""}})"));
    list("SlamGen08");

    // "slam" has an entry, "Bang", but a listed sound named after key and game goes first. An
    // empty entry is a mapping to silence: the key counts as in the map, yet cannot be mapped to a
    // sound.
    const std::pair<const char*, const char*> cases[] = {{"slam", "SlamGen08"}, {"reel_stop", "Thud"}, {"spin", ""},
        {"symbol_ambient_M1", ""}, {"freespin", "freespin"}};
    for (const auto& [key, mapped] : cases) {
        EXPECT_EQ(Audio::soundMap(key, "gen08"), mapped);
        EXPECT_EQ(Audio::canSoundBeMapped(key, "gen08"), *mapped != 0);
        EXPECT_TRUE(Audio::isKeyInSoundMap(key, "gen08"));
    }

    // In the lobby there is no map.
    EXPECT_FALSE(Audio::tryToPlaySoundMap("reel_stop"));
    EXPECT_TRUE(Audio::playSoundMapOrSoundKey("reel_stop"));
}

TEST_F(AudioTest, AStepListWaitsOnlyForItsBlockingSounds)
{
    list("a");
    list("b");
    const float start = Time::gameTime();
    const auto steps = RoutineRunner::instance()->StartCoroutine(
        AudioListController::playListOfAudioInformation({{{"a", 1, true}, {"b", 5, false}, {"", 9, true}}}));
    ASSERT_TRUE(runUntil([&] { return steps->finished; }));
    // "a" blocks for its delay of 1 and its length of 2. "b" does not block, and the empty key
    // adds no wait in spite of its 9.
    EXPECT_NEAR(Time::gameTime() - start, 3, 0.12f);
    // Takes the clock to 5.1 seconds. "b" has sounded by then, so its delay of 5 counts from the
    // start of the list and not from the end of "a".
    seconds(2.1);
    EXPECT_EQ(played(), (Keys{"a", "b"}));
}

} // namespace
} // namespace casino
