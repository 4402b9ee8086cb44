#include "core/json/JSON.h"
#include "games/rir03/ZiraRir03BonusGamePresenter.h"
#include "games/ruduvoruvaza01/Ruduvoruvaza01PlayAnticipationSoundsModule.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Time.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/sound/Sounds.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SlotUtils.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "slots/modules/sound/ZazurovavRollupSoundOverrideModule.h"
#include "tests/slots/modules/LightingProbe.h"
#include "tests/support/MachineVisitTest.h"

namespace casino {
namespace {

/// The machines whose feature modules choose sounds and lights, played as a player would.
class SoundAndLightingPlayTest : public MachineVisitTest {};

TEST_F(SoundAndLightingPlayTest, TheRollupMelodyFollowsTheWinsSizeOnTheLadderAndLastsAsLongAsItself)
{
    enter("zazurovav01");
    spin();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const auto module = game->sceneObject()->component<ZazurovavRollupSoundOverrideModule>();
    ASSERT_TRUE(module);
    const int64_t perRatio = game->outcome->getMultiplier() * game->multiplier();
    ASSERT_GT(perRatio, 0);

    // A ratio equal to ten times a threshold takes that threshold's band.
    struct Band {
        int64_t ratio;
        const char* melody;
    };
    for (const Band& band : List<Band>{{-5, "Melody1AW"}, {0, "Melody1AW"}, {89, "Melody1AW"}, {90, "Melody2AW"},
             {149, "Melody2AW"}, {150, "Melody3AW"}, {989, "Melody7AW"}, {990, "Melody8AW"}, {6999, "Melody10AW"},
             {7000, "Melody11AW"}, {14989, "Melody11AW"}, {14990, "Melody12AW"}, {1'000'000, "Melody12AW"}}) {
        EXPECT_EQ(game->getRollupSound(band.ratio * perRatio), band.melody) << band.ratio;
    }
    // Just below a band's edge in credits rather than in ratios still rounds down into the band below.
    EXPECT_EQ(game->getRollupSound(90 * perRatio - 1), "Melody1AW");

    // The rollup lasts as long as its melody, and keeps its own length for any other sound.
    EXPECT_GT(Audio::getAudioClipLength("Melody4AW"), 0);
    EXPECT_FLOAT_EQ(game->getSpecificRollupTime("Melody4AW"), Audio::getAudioClipLength("Melody4AW"));
    EXPECT_EQ(game->getSpecificRollupTime("rollup_small_loop"), -1);
    EXPECT_NE(game->getRollupTermSound(90 * perRatio), ZazurovavRollupSoundOverrideModule::SILENT_SOUND_KEY)
        << "the base game keeps its end sound";

    // An outcome multiplier of 0 gives the win no size: the first melody, not a division by zero.
    const Shared<SlotOutcome> spun = game->outcome;
    game->outcome = makeShared<SlotOutcome>(JSON::parse(R"({"multiplier": 0})"));
    EXPECT_EQ(game->getRollupSound(5000 * perRatio), "Melody1AW");
    game->outcome = spun;
}

TEST_F(SoundAndLightingPlayTest, ARollupWithAMelodyEndsWithTheMelodyAndNotABeatLater)
{
    enter("zazurovav01");
    spin();
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const int64_t perRatio = game->outcome->getMultiplier() * game->multiplier();
    ASSERT_GT(perRatio, 0);
    // Long enough in bets that the rollup's own rule would count for several seconds.
    const int64_t payout = 200 * perRatio;
    const std::string melody = game->getRollupSound(payout);
    const float clip = Audio::getAudioClipLength(melody);
    ASSERT_GT(clip, 0) << melody;

    int64_t shown = 0;
    const float started = Time::gameTime();
    float ended = 0;
    RoutineRunner::instance()->StartCoroutine(SlotUtils::rollup(0, payout, [&](int64_t value) {
        shown = value;
        if (value == payout && ended == 0)
            ended = Time::gameTime();
    }));
    waitFor("the count to end", [&] { return shown == payout; }, 10);
    EXPECT_NEAR(ended - started, clip, 0.05f) << melody;
}

TEST_F(SoundAndLightingPlayTest, SnowboundSupperSoundsItsParcelsFanfareByWhatIsStillToComeAndAnticipatesInItsOwnVoice)
{
    enter("ruduvoruvaza01");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const Ref<Ruduvoruvaza01PlayAnticipationSoundsModule> module =
        game->sceneObject()->component<Ruduvoruvaza01PlayAnticipationSoundsModule>();
    ASSERT_TRUE(module);
    const auto heard = [](const std::string& key) {
        return std::ranges::count(Sounds::instance().played(), Audio::soundMap(key));
    };
    // The third parcel's fanfare rises while four more reels are anticipated, and settles with fewer.
    struct Landing {
        int scatterHits;
        int anticipated;
        const char* fanfare;
    };
    for (const Landing& landing : List<Landing>{{3, 4, "scatter_symbol_fanfare1"}, {3, 3, "scatter_symbol_fanfare5"},
             {4, 5, "scatter_symbol_fanfare2"}, {4, 4, "scatter_symbol_fanfare5"}}) {
        Sounds::instance().clearPlayed();
        game->engine->scatterHits = landing.scatterHits;
        AnticipationSymbols anticipated;
        for (int reel = 1; reel <= landing.anticipated; ++reel)
            anticipated.set(reel, "SC");
        game->StartCoroutine(module->executeOnPlayAnticipationSound(2, anticipated, 0, false, true, false, 0));
        frames(2);
        EXPECT_EQ(heard(landing.fanfare), 1) << landing.scatterHits << " " << landing.anticipated;
    }
    // Once two parcels are in, the reels' anticipation speaks in the machine's voice, a moment late.
    game->engine->scatterHits = 2;
    ASSERT_TRUE(module->needsToPlayReelAnticipationSoundFromModule());
    Sounds::instance().clearPlayed();
    module->playReelAnticipationSoundFromModule();
    seconds(0.2);
    EXPECT_EQ(heard("bonus_anticipate_alternate"), 1);
    game->engine->scatterHits = 0;
    spin();
    expectCreditsAgree();
}

// In play the server tells Snowbound Supper's parcels as it tells a bonus symbol, so the third parcel sounds its
// fanfare as it lands and the reel after the second speaks in the machine's voice.
TEST_F(SoundAndLightingPlayTest, SnowboundSupperSoundsItsParcelsAsTheyLandInPlay)
{
    enter("ruduvoruvaza01");
    server.force("ruduvoruvaza01", "ruduvoruvaza01_scatter_3");
    tap("Go/Spin");
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    const auto heard = [](const std::string& key) {
        return std::ranges::count(Sounds::instance().played(), Audio::soundMap(key));
    };
    waitFor("the second parcel", [&] { return game->engine->scatterHits >= 2; });
    EXPECT_EQ(heard("scatter_symbol_fanfare2"), 1) << "each parcel sounds as it lands";
    Sounds::instance().clearPlayed();
    waitFor("the third parcel", [&] { return game->engine->scatterHits >= 3; });
    frames(2);
    EXPECT_EQ(heard("scatter_symbol_fanfare3"), 1);
    EXPECT_EQ(heard("scatter_symbol_fanfare1") + heard("scatter_symbol_fanfare5"), 1) << "and the machine's own";
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(SoundAndLightingPlayTest, CanyonBlastsFreeSpinsEndWithTheirLineOfSpeech)
{
    spinIntoFreeSpins<FreeSpinGame>("rir03", "rir03_free_spins");
    Sounds::instance().clearPlayed();
    waitFor("the summary", [] { return isShown("Sizer/Collect"); }, 300);
    EXPECT_EQ(std::ranges::count(Sounds::instance().played(), ZiraRir03BonusGamePresenter::SUMMARY_VO), 1);
    tap("Sizer/Collect");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(SoundAndLightingPlayTest, TheCabinetLightsUpForTheAnticipationAndForARowOfMajors)
{
    enter("rnx39");
    const Ref<SceneObject> base = SlotBaseGame::instance()->sceneObject();
    const Ref<RNX39CabinetLightingModule> lighting = base->component<RNX39CabinetLightingModule>();
    ASSERT_TRUE(lighting);
    // The probe's public names reach the machine's own module, which is no probe, through pointers to its members.
    RNX39CabinetLightingModule& module = *lighting.get();
    const auto isShownLight = [&](Ref<SceneObject> RNX39CabinetLightingModule::* light) {
        return (module.*light)->isActive();
    };
    const auto showRowOfMajors = [&](bool hasAllM1s) {
        module.*(&LightingProbe::hasAllM1s) = hasAllM1s;
        (module.*(&LightingProbe::updateMachine))();
    };
    EXPECT_TRUE(isShownLight(&LightingProbe::defaultLighting));
    EXPECT_FALSE(isShownLight(&LightingProbe::anticipationLighting));
    screenshot("rnx39_lighting_normal.png");

    // A forced bonus anticipates its last symbol, which turns the cabinet red until the reels stop.
    server.force("rnx39", "free_spins");
    tap("Go/Spin");
    waitFor("the anticipation lighting", [&] { return isShownLight(&LightingProbe::anticipationLighting); }, 60);
    EXPECT_FALSE(isShownLight(&LightingProbe::defaultLighting));
    screenshot("rnx39_lighting_anticipation.png");
    waitFor("the reels to stop", [&] { return !isShownLight(&LightingProbe::anticipationLighting); }, 60);
    waitUntilIdle();

    // A row of majors on every reel's second row colours it; shown here as the stop would set it.
    showRowOfMajors(true);
    EXPECT_TRUE(isShownLight(&LightingProbe::coloredLighting));
    EXPECT_FALSE(isShownLight(&LightingProbe::defaultLighting));
    screenshot("rnx39_lighting_colored.png");
    showRowOfMajors(false);
    EXPECT_TRUE(isShownLight(&LightingProbe::defaultLighting));
    expectCreditsAgree();
}

TEST_F(SoundAndLightingPlayTest, EachReelsSparkRunsWhileItSpinsAndIsGoneOnceItStops)
{
    enter("rnx39");
    const auto sparksShown = [] {
        int shown = 0;
        for (int reel = 0; reel < 5; ++reel)
            shown += isShown("Sparks/Reel" + std::to_string(reel) + "/Spark") ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(sparksShown(), 0) << "none before the first spin";
    tap("Go/Spin");
    frames(6);
    EXPECT_EQ(sparksShown(), 5);
    screenshot("rnx39_sparks_spinning.png");
    waitUntilIdle();
    EXPECT_EQ(sparksShown(), 0) << "a stopped reel keeps no spark where it was";
    screenshot("rnx39_sparks_stopped.png");
    expectCreditsAgree();

    // The anticipation of a bonus hides the sparks of the first four reels while the last spins: the reels that stop
    // meanwhile take theirs away too, and none stands over a symbol once the sparks are shown again.
    server.force("rnx39", "free_spins");
    tap("Go/Spin");
    waitUntilIdle();
    EXPECT_EQ(sparksShown(), 0) << "a reel that stopped under the anticipation keeps its spark";
    screenshot("rnx39_sparks_after_anticipation.png");
    expectCreditsAgree();
}

} // namespace
} // namespace casino
