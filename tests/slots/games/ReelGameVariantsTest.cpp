/*
 * Runs bonus-game variants on bare reels and checks what they do with an outcome before, or in
 * place of, the usual stop handling. The fixture hosts a variant, `stopOn` gives it a parsed
 * outcome and calls its stop callback, and the tests advance the clock to look at the state
 * between two steps of a routine. Small subclasses silence start-up, count calls or open protected
 * members, so a test sets by hand the fields its scenario needs. The waits belong to the
 * expectations: a change to a variant's timing moves what a check sees.
 */
#include "bonus/BonusGameManager.h"
#include "bonus/BonusSpinPanel.h"
#include "media/text/Localize.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Label.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/variants/PickMajorFreeSpins.h"
#include "slots/games/variants/ReshuffleGame.h"
#include "slots/games/variants/SpinPickFreeSpins.h"
#include "slots/games/variants/StickyRespinFreeSpins.h"
#include "tests/slots/engine/ReelEngineTest.h"

namespace casino {
namespace {

/// A variant without its start-up, which counts the stops that reach the usual handling.
template <typename Game>
class Hosted : public Game {
public:
    // Counts the arrival and returns an empty routine, so a variant that holds the stop back for
    // its own feature shows as an unchanged count.
    Routine handleNormalReelStop() override
    {
        ++usualStops;
        return {};
    }

    int usualStops = 0;

protected:
    // Emptied so that neither creation nor a frame runs the variant's own start-up and update
    // code.
    void onCreate() override {}
    void update() override {}
};

class ReelGameVariantsTest : public ReelEngineTest {
public:
    ReelGameVariantsTest()
    {
        Localize::populateAll({});
        // The tests compare the filled-in patterns: 2 in the next one gives "2 left". These texts
        // are in lower case, so the capitals in "8 SPINS" must come from whatever fills the reveal
        // labels.
        Localize::addText("{0}_free_spins", "{0} spins");
        Localize::addText("{0}_spins_remaining", "{0} left");
        Localize::addText("{0}_locking_respins_awarded", "{0} respins");
    }

    template <typename Game>
    Ref<Game> host(const Names& symbols)
    {
        return hostOnPlainReels<Game>(symbols);
    }

    // Swaps the outcome and calls the callback directly, with no spin in between, so one test can
    // stop the same variant several times. "{}" stands for an outcome without mutations.
    static void stopOn(const Ref<ReelGame>& variant, const char* outcome)
    {
        variant->outcome = makeShared<SlotOutcome>(JSON::parse(outcome));
        variant->reelsStoppedCallback();
    }
};

TEST_F(ReelGameVariantsTest, APickSetsTheSpinsAndItsStickySymbolsComeBack)
{
    // The chained assignment gives the panel its counter and keeps a handle on the same text for
    // reading it back.
    const auto counter = spawn<BonusSpinPanel>()->spinCountLabel = spawn<RichText>();
    const auto spins = host<Hosted<SpinPickFreeSpins>>({"F5", "F6"});
    spins->endlessMode = true;
    spins->shroud = SceneObject::create();
    // The pick at an index reveals its value in the label at the same index, so both lists must
    // grow together.
    for (int i = 0; i < 3; ++i) {
        spins->pickemObjects.push_back(SceneObject::create("Pick", SceneObject::create()->transform()));
        spins->revealTexts.push_back(spawn<Label>());
    }

    stopOn(spins, "{}");
    seconds(0.2);
    EXPECT_EQ(spins->usualStops, 1);

    // The outcome has already chosen 8, the entry marked selected. Whichever pick is tapped gets
    // it, and the others take the remaining values in wheel order: a tap on index 0 gives 8, 5,
    // 12.
    stopOn(spins, R"({"mutations": [{"type": "symbol_locking_with_freespins",
        "wheel": [{"value": 5}, {"value": 8, "selected": true}, {"value": 12}],
        "new_stickies": [{"reel": 1, "position": 0, "to_symbol": "WD"}]}]})");
    seconds(10);
    EXPECT_EQ(spins->usualStops, 1) << "the spin must wait for the pick";

    // The shroud is not among the picks, so its tap is logged and chooses nothing. The tap on
    // index 0 counts although that object is inactive by then.
    expectError("Couldn't find Object in pickemObjects of Length 3");
    spins->pickemClicked(spins->shroud);
    spins->pickemObjects[0]->setActive(false);
    spins->pickemClicked(spins->pickemObjects[0]);
    seconds(5);
    EXPECT_EQ(spins->numberOfFreespinsRemaining(), 8);
    EXPECT_EQ(counter->text(), "8");
    EXPECT_FALSE(spins->endlessMode);
    Names values;
    for (const Ref<Label>& label : spins->revealTexts)
        values.push_back(label->text());
    EXPECT_EQ(values, (Names{"8 SPINS", "5 SPINS", "12 SPINS"}));
    EXPECT_EQ(spins->usualStops, 2);

    // A fresh spin shows plain F6 on reel 1; the locked WD comes back with the stop callback.
    // Position 0 of the mutation is the last entry of `shown`.
    spinTo({{"reel_stops", List<int>{3, 3}}});
    EXPECT_EQ(shown(1), (Names{"F6", "F6", "F6"}));
    stopOn(spins, "{}");
    seconds(3);
    EXPECT_EQ(shown(1), (Names{"F6", "F6", "WD"}));
    EXPECT_EQ(spins->usualStops, 3);
}

TEST_F(ReelGameVariantsTest, OnlyMatchingFeatureReelsBringTheRespinIntro)
{
    // With the feature reels the variant starts with, these symbols trigger it. M2 is the second
    // entry of respinVoSymbols, and the sound's suffix counts from one, hence "voice2".
    const auto spins = host<Hosted<StickyRespinFreeSpins>>({"F5", "M1", "M2", "M2"});
    spins->RESPIN_INIT_VO_PREFIX = "voice";
    spins->respinVoSymbols = {"M1", "M2"};
    EXPECT_TRUE(spins->triggeredFeature());
    EXPECT_EQ(spins->symbolToRespinIntroVO(), "voice2");

    // Reels 0 and 1 show F5 and M1, which differ: no trigger, the bare prefix as the sound's name,
    // and a stop that goes on to the usual handling.
    spins->featureReels = {0, 1};
    EXPECT_FALSE(spins->triggeredFeature());
    EXPECT_EQ(spins->symbolToRespinIntroVO(), "voice");
    stopOn(spins, "{}");
    seconds(0.2);
    EXPECT_EQ(spins->usualStops, 1);
}

TEST_F(ReelGameVariantsTest, AStickySymbolIsAnOverlayThatDelaysTheNextRespin)
{
    const auto spins = host<Hosted<StickyRespinFreeSpins>>({"F5", "M1", "M2", "M2"});
    spins->sheenTemplate = SceneObject::create("Sheen");
    spins->freespinText = spawn<Label>();
    const auto symbol = game->engine->getVisibleSymbolsBottomUpAt(0)[1];

    // Both passes target the same symbol. The second starts a second later, when the first one's
    // sheen is free to move on to it.
    for (int i = 0; i < 2; ++i) {
        spins->StartCoroutine(spins->changeSymbolToSticky(symbol, "WD", 1));
        seconds(1);
    }
    // The reel's own symbol keeps its name. The two calls add an object apiece to the list, even
    // for one symbol.
    EXPECT_EQ(symbol->name, "F5");
    ASSERT_EQ(spins->reevalStickySymbolAnimators.count(), 2);
    const Ref<SceneObject> first = spins->reevalStickySymbolAnimators[0]->sceneObject();
    EXPECT_EQ(first->name(), "sticky_WD");
    EXPECT_FALSE(first->findDescendant("Sheen(Clone)")) << "the second symbol must reuse the sheen";
    EXPECT_TRUE(spins->reevalStickySymbolAnimators[1]->sceneObject()->findDescendant("Sheen(Clone)"));

    // The text counts down to 2 while the counter still says 3, because the sticky symbols hold
    // back the spin that lowers it.
    spins->setReevaluationSpinsRemaining(3);
    spins->startNextReevaluationSpin();
    seconds(1.3);
    EXPECT_EQ(spins->freespinText->text(), "2 left");
    EXPECT_EQ(spins->reevaluationSpinsRemaining(), 3);
}

class HostedPickMajor : public Hosted<PickMajorFreeSpins> {
public:
    using PickMajorFreeSpins::randomizeStageTypeList;
};

TEST_F(ReelGameVariantsTest, TheOtherPicksRevealEachOtherMajorOnce)
{
    const auto spins = spawn<HostedPickMajor>();
    spins->buttonSelections = addRoots(5);
    if (!BonusGameManager::instance())
        spawn<BonusGameManager>();
    // The capital M2 decides the stage; the lower-case m5 before it does not count.
    BonusGameManager::instance()->bonusGameName = "test01_m5_or_M2";
    spins->randomizeStageTypeList();
    spins->setupStage();
    EXPECT_EQ(spins->stageTypeAsString(), "M2");
    // This is the major's index, not the enum's number, under which 1 is M3.
    EXPECT_EQ(spins->stageTypeAsInt(), 1);

    // The order is random, so the majors are looked up by name. As the last of the five draws is
    // NONE, finding four majors in the rest proves that none came twice.
    Names others;
    for (int i = 0; i < 5; ++i)
        others.push_back(spins->convertStage1TypeToString(spins->getNextRandomizedStageType()));
    EXPECT_EQ(others.back(), "NONE");
    for (const char* major : {"M1", "M3", "M4", "M5"})
        EXPECT_TRUE(others.contains(major)) << major;
}

TEST_F(ReelGameVariantsTest, ABonusNamesItsMajorByACapitalSuffixTriedFromTheFirst)
{
    // With both M2 and M1 in a name, M1 wins. Lower case, a missing suffix and an empty name give
    // -1, and so does M5.
    const std::pair<const char*, int> names[] = {{"bev01_gifting_M1", 0}, {"bev01_gifting_M3", 2},
        {"gravenna04_gifting_M4", 3}, {"ani03_gifting_M2_M1", 0}, {"bev01_gifting_m2", -1}, {"bev01_gifting", -1},
        {"x_M5", -1}, {"", -1}};
    for (const auto& [name, index] : names)
        EXPECT_EQ(PickMajorFreeSpins::majorIndexOfBonusName(name), index) << name;

    // The stage type's number crosses M2 and M3; the major's index does not.
    using enum PickMajorFreeSpins::Stage1Type;
    // Index 5, one past the majors, gives NONE just as -1 does.
    const PickMajorFreeSpins::Stage1Type byIndex[] = {M1, M2, M3, M4, M5, NONE};
    for (int index = 0; index < 6; ++index)
        EXPECT_EQ(PickMajorFreeSpins::stageTypeOfMajorIndex(index), byIndex[index]) << index;
    EXPECT_EQ(PickMajorFreeSpins::stageTypeOfMajorIndex(-1), NONE);
    EXPECT_EQ(static_cast<int>(PickMajorFreeSpins::stageTypeOfMajorIndex(2)), 1);
}

class HostedCountingPick : public HostedPickMajor {
public:
    // The count rises before the first yield, so a routine that has run at all is counted.
    Routine knockerClickedCoroutine(Ref<SceneObject>) override
    {
        ++picks;
        co_yield nullptr;
    }

    int picks = 0;
};

TEST_F(ReelGameVariantsTest, APickTappedBeforeTheStageIsSetUpIsIgnored)
{
    if (!BonusGameManager::instance())
        spawn<BonusGameManager>();
    const auto spins = spawn<HostedCountingPick>();
    const auto objects = addRoots(4);
    spins->buttonSelections = objects;

    // The pick objects can be on screen while the bonus's entry still plays, before the stage knows its major.
    spins->knockerClicked(objects[0]);
    // setupStage has not run, so the tap must end in knockerClicked without reaching the routine.
    EXPECT_EQ(spins->picks, 0);
}

class HostedBannerLoop : public HostedPickMajor {
public:
    using PickMajorFreeSpins::slideBannerForever;
};

TEST_F(ReelGameVariantsTest, TheBannerShowsTheMajorThenTradesPlacesWithTheTitleEveryThreeAndAQuarterSeconds)
{
    const auto spins = spawn<HostedBannerLoop>();
    const List<Ref<SceneObject>> parts = addRoots(4);
    spins->freeSpinText = parts[0];
    spins->megaSymbolText = parts[1];
    spins->megaSymbolImage = parts[2];
    const Ref<SceneObject> follower = parts[3];
    // Left unset for the first recording, so its saved position must stay zero although the object
    // itself stands at (2, 4, 0).
    spins->megaSymbolText = {};
    parts[1]->transform()->setPosition({2, 4, 0});
    spins->recordBannerStartingPositions();
    EXPECT_EQ(spins->megaSymbolTextStartingPos, Vec3{}) << "a part the template leaves out";
    spins->megaSymbolText = parts[1];
    parts[0]->transform()->setPosition({1, 3, 0});
    parts[1]->transform()->setPosition({2, 4, 0});
    parts[2]->transform()->setPosition({-2, 5, 0});
    // Records again with all three parts set. These are the heights the loop later returns them
    // to: 3 for the title, 4 for the text, 5 for the image.
    spins->recordBannerStartingPositions();
    EXPECT_EQ(spins->megaSymbolImageStartingPos, Vec3(-2, 5, 0));

    const auto y = [](const Ref<SceneObject>& part) { return part->transform()->position().y; };
    // A side is shown for 2.5 seconds and the exchange takes 0.75, so a turn lasts 3.25. The
    // checks fall at about 2.4 (before the first slide), 3.4 (after it), 5.6 (before the second,
    // due at 5.75), 6.6 (after it) and 9.85 (after the third, which ends at 9.75).
    spins->StartCoroutine(spins->slideBannerForever(2.5f, 0.75f, follower));
    frames(1);
    // The major in the middle, the title where it stood.
    EXPECT_FLOAT_EQ(y(parts[1]), 0);
    EXPECT_FLOAT_EQ(y(parts[2]), 0);
    // The follower takes the image's x of -2 as well as its height.
    EXPECT_EQ(follower->transform()->position(), Vec3(-2, 0, 0));
    EXPECT_FLOAT_EQ(y(parts[0]), 3);
    seconds(2.4);
    EXPECT_FLOAT_EQ(y(parts[0]), 3) << "still shown";
    seconds(1);
    EXPECT_NEAR(y(parts[0]), 0, 1e-4);
    EXPECT_NEAR(y(parts[1]), 4, 1e-4);
    EXPECT_NEAR(y(parts[2]), 5, 1e-4);
    EXPECT_NEAR(y(follower), 5, 1e-4);
    EXPECT_FLOAT_EQ(parts[0]->transform()->position().x, 1) << "only the height changes";
    seconds(2.2);
    EXPECT_NEAR(y(parts[0]), 0, 1e-4) << "the title shown for as long";
    seconds(1);
    EXPECT_NEAR(y(parts[0]), 3, 1e-4);
    EXPECT_NEAR(y(parts[2]), 0, 1e-4);
    EXPECT_NEAR(y(follower), 0, 1e-4);
    seconds(3.25);
    EXPECT_NEAR(y(parts[0]), 0, 1e-4) << "and round again";
}

TEST_F(ReelGameVariantsTest, TheBannerLoopEndsAtOnceWithoutAllThreeParts)
{
    const auto spins = spawn<HostedBannerLoop>();
    const List<Ref<SceneObject>> parts = addRoots(2);
    parts[0]->transform()->setPosition({0, 3, 0});
    spins->freeSpinText = parts[0];
    spins->megaSymbolImage = parts[1];
    spins->StartCoroutine(spins->slideBannerForever(2.5f, 0.75f));
    // megaSymbolText is unset. Four seconds is longer than a whole turn, after which a running
    // loop would have brought the title down to 0.
    seconds(4);
    EXPECT_FLOAT_EQ(parts[0]->transform()->position().y, 3);
}

class HostedReshuffle : public Hosted<ReshuffleGame> {
public:
    Routine startReshuffle(SymbolMatrix newSymbolMatrix) override
    {
        arrangement = newSymbolMatrix;
        // Outlasts the test, so nothing that follows a reshuffle can add to the count of usual
        // stops.
        co_yield RuxoWaitForSeconds(60);
    }

    SymbolMatrix arrangement;
};

TEST_F(ReelGameVariantsTest, ASpinWithoutWinsReshufflesToTheFirstArrangementAfterARumble)
{
    const auto reshuffle = host<HostedReshuffle>({"F5"});
    // The first entry's matrix is empty, so the first arrangement to use is M1 from the second
    // entry, not M2 from the third. The rumble keeps it back past 0.9 seconds and is over by 1.2.
    stopOn(reshuffle, R"({"reevaluations": [{"reevaluated_matrix": []},
        {"reevaluated_matrix": [["M1"]]}, {"reevaluated_matrix": [["M2"]]}]})");
    seconds(0.9);
    EXPECT_TRUE(reshuffle->arrangement.empty());
    seconds(0.3);
    EXPECT_EQ(reshuffle->arrangement, SymbolMatrix{Names{"M1"}});
    EXPECT_EQ(reshuffle->usualStops, 0);
}

} // namespace
} // namespace casino
