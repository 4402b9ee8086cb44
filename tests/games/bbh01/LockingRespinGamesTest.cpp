#include "games/bbh01/Bbh01FreeSpins.h"
#include "games/bev02/Bev02FreeSpins.h"
#include "games/grumpy01/Grumpy01.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/animation/Animator.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "slots/engine/reels/SlotReel.h"
#include "tests/slots/engine/ReelEngineTest.h"

#include <algorithm>

namespace casino {
namespace {

/// One of the locking-respin games without its start-up, whose reel stops go no further.
template <typename Game>
class Hosted : public WithoutStartUp<Game> {
public:
    Routine handleNormalReelStop() override { return {}; }
};

/// The third and fourth reels are the feature reels; each reel shows one symbol in all of its cells.
class LockingRespinGamesTest : public ReelEngineTest {
public:
    LockingRespinGamesTest()
    {
        loadSounds();
        Localize::populateAll({});
        Localize::addText("free_spins", "Free spins");
        Localize::addText("last_spin", "Last spin");
        Localize::addText("1_spin_remaining", "1 left");
        Localize::addText("{0}_spins_remaining", "{0} left");
        Localize::addText("{0}_locking_respins_awarded", "{0} respins");
    }

    template <typename Game>
    Ref<Game> host(const Names& symbols)
    {
        return hostOnPlainReels<Hosted<Game>>(symbols);
    }

    /// Respins that stop where the reels stand.
    static void giveRespins(const Ref<ReelGame>& variant, int count)
    {
        variant->outcome = outcomeOf({{"reel_stops", List<int>{1, 1, 1, 1, 1}}});
        List<Shared<SlotOutcome>> respins;
        for (int i = 0; i < count; ++i)
            respins.push_back(outcomeOf({{"reel_stops", List<int>{1, 1, 1, 1, 1}}}));
        variant->setReevaluationSpins(respins);
        variant->setReevaluationSpinsRemaining(count);
    }

    static int timesPlayed(const std::string& sound)
    {
        return static_cast<int>(std::ranges::count(Sounds::instance().played(), sound));
    }

    Shared<SlotReel> reel(int index) { return game->engine->getReelArray()[index]; }
};

TEST_F(LockingRespinGamesTest, ASmallLockSoundsOncePerCellUntilThePaidSpinThatFollows)
{
    const auto cats = host<Grumpy01>({"F5", "WD", "M1", "M1", "M1"});
    cats->PLAY_SMALL_SYMBOL_LOCK_ON_LANDING = true;
    cats->sheenTemplate = SceneObject::create("Sheen");
    // The cells of one reel sound together; the sound's own replay window makes them one.
    const auto locksAtStop = [&](int index) {
        const int before = timesPlayed("respin_symbol_lock_1x1");
        cats->StartCoroutine(cats->handleSpecificReelStop(reel(index)));
        seconds(0.2);
        return timesPlayed("respin_symbol_lock_1x1") - before;
    };

    EXPECT_EQ(locksAtStop(0), 0) << "the first reel shows neither the cat nor a wild";
    EXPECT_EQ(locksAtStop(2), 0) << "the feature reels are silent";
    EXPECT_EQ(locksAtStop(1), 1) << "wilds";
    EXPECT_EQ(locksAtStop(4), 1) << "cats";
    for (const auto [reelIndex, row] : {std::pair{1, 0}, {1, 2}, {4, 0}, {4, 1}, {4, 2}})
        EXPECT_TRUE(cats->lockMap()[reelIndex][row]) << reelIndex << ", " << row;
    EXPECT_FALSE(cats->lockMap()[0][0]);
    EXPECT_EQ(locksAtStop(4), 0) << "each cell once";

    // A lock of a cell already heard is silent, and so is its sheen.
    const int before = timesPlayed("respin_symbol_lock_1x1");
    cats->StartCoroutine(cats->changeSymbolToSticky(reel(4)->visibleSymbols[0], "M1", 2));
    seconds(1);
    EXPECT_EQ(timesPlayed("respin_symbol_lock_1x1"), before);

    // That spin had no respins to clear the map; the next paid spin starts afresh all the same.
    cats->StartCoroutine(cats->prespin());
    frames(2);
    EXPECT_FALSE(cats->lockMap()[4][0]);
    EXPECT_EQ(locksAtStop(4), 1);
}

TEST_F(LockingRespinGamesTest, TheBigLockSoundsOnceAsTheChosenReelLandsOnATrigger)
{
    const auto cats = host<Grumpy01>({"F5", "F6", "M2", "M2", "BN"});
    cats->BIG_RESPIN_LOCK_AUDIO_CHECK_REELID = 4;
    Audio::switchMusicKeyImmediate("reelspin_base");
    const std::string music = Audio::defaultMusicKey();

    cats->StartCoroutine(cats->handleSpecificReelStop(reel(2)));
    frames(2);
    EXPECT_EQ(timesPlayed("respin_symbol_lock"), 0) << "only the fourth reel's stop";
    for (int i = 0; i < 2; ++i) {
        cats->StartCoroutine(cats->handleSpecificReelStop(reel(3)));
        frames(2);
    }
    EXPECT_EQ(timesPlayed("respin_symbol_lock"), 1);
    EXPECT_TRUE(cats->hasFeatureAudioTriggered());
    EXPECT_EQ(cats->musicToReturnTo(), music);

    // The banner leaves the big lock to the reel then, but still brings the respin music in.
    const Ref<Animator> banner = spawn<Animator>();
    cats->StartCoroutine(cats->playFeatureTextAnimation({}, banner));
    seconds(3);
    EXPECT_EQ(timesPlayed("respin_symbol_lock"), 1);
    EXPECT_EQ(timesPlayed("respin_start_animation"), 1);
    EXPECT_EQ(Audio::defaultMusicKey(), "respin_music");
}

TEST_F(LockingRespinGamesTest, TheBayouFreeSpinsCountTheRespinsInBothTitlesAndPutTheTitleBack)
{
    const auto spins = host<Bbh01FreeSpins>({"F5", "F6", "M1", "M1", "BN"});
    spins->freespinText = spawn<Label>();
    spins->freespinTextOutline = spawn<Label>();

    giveRespins(spins, 3);
    spins->startNextReevaluationSpin();
    frames(3);
    EXPECT_EQ(spins->freespinText->text(), "2 left");
    EXPECT_EQ(spins->freespinTextOutline->text(), "2 left");
    seconds(10);
    EXPECT_EQ(spins->reevaluationSpinsRemaining(), 0);
    EXPECT_EQ(spins->freespinTextOutline->text(), "Last spin") << "the respins leave their count up";

    spins->StartCoroutine(spins->prespin());
    frames(2);
    EXPECT_EQ(spins->freespinText->text(), "Free spins");
    EXPECT_EQ(spins->freespinTextOutline->text(), "Free spins");

    // Without the outline the title is left as it is.
    spins->freespinTextOutline = {};
    giveRespins(spins, 1);
    spins->startNextReevaluationSpin();
    frames(3);
    EXPECT_EQ(spins->freespinText->text(), "Free spins");
    seconds(5);
}

TEST_F(LockingRespinGamesTest, TheTimberFreeSpinsSoundALockOnceAsTheNextRespinBegins)
{
    const auto spins = host<Bev02FreeSpins>({"F5", "F6", "M2", "M2", "BN"});
    spins->freespinText = spawn<Label>();
    Audio::switchMusicKeyImmediate("freespin");

    for (int row = 0; row < 2; ++row) {
        spins->StartCoroutine(spins->changeSymbolToSticky(reel(2)->visibleSymbols[row], "M2", 2 - row));
        frames(2);
    }
    giveRespins(spins, 2);
    spins->startNextReevaluationSpin();
    frames(3);
    EXPECT_EQ(timesPlayed("LockSymbolBev02"), 1);
    EXPECT_EQ(Audio::defaultMusicKey(), "RespinBev02");
    EXPECT_EQ(spins->musicToReturnTo(), "freespin");
    EXPECT_EQ(spins->freespinText->text(), "1 left");

    // The last respin starts by itself once this one has stopped.
    seconds(10);
    EXPECT_EQ(spins->reevaluationSpinsRemaining(), 0);
    EXPECT_EQ(timesPlayed("LockSymbolBev02"), 1) << "no lock since the last respin began";
    EXPECT_EQ(spins->freespinText->text(), "Last spin");
}

} // namespace
} // namespace casino
