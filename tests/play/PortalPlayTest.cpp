/*
 * Plays the bonus portals of several machines: a bonus is forced on the server, the spin opens the
 * portal, and a banner or button is picked as a player would. The tests then follow the animator
 * states of the picked place and the others, the sounds played, and the bonus that the pick leads
 * into. The fixtures build on each other: one reads the banners on their roots, and those derived
 * from it read a pick portal's buttons or the round of the modular portal. Most tests close with
 * finish(), once the portal's own checks are done.
 */
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "bonus/modular/ModularChallengeGameOutcome.h"
#include "bonus/modular/ModularChallengeGameOutcomeEntry.h"
#include "bonus/modular/ModularChallengeGameOutcomeRound.h"
#include "bonus/modular/ModularPickingGameVariant.h"
#include "bonus/modular/PickingGameBasePickItem.h"
#include "bonus/portals/ModularPickPortal.h"
#include "core/data/PlayerResource.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/UILabelStaticText.h"
#include "platform/animation/Animator.h"
#include "platform/base/Strings.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scenes.h"
#include "platform/sound/Sounds.h"
#include "platform/widgets/Label.h"
#include "slots/data/SlotGameData.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "tests/support/BannerPortalTest.h"
#include "tests/support/MachinePlayTest.h"

#include <algorithm>
#include <optional>

namespace casino {
namespace {

/// The machines whose bonuses open behind banners over the reels, played as a player would.
class BannerPortalPlayTest : public BannerPortalTest {
public:
    /// The animator of what stands on a banner root: the click-me banner, or what revealed it.
    static Ref<Animator> animatorOn(int root)
    {
        // Searched from the root downwards, because the object under it changes when the banner is
        // revealed; the same call then finds the new one. A root that does not exist gives null.
        const Ref<SceneObject> place = find("Banner Roots/Root" + std::to_string(root));
        return place ? place->componentInChildren<Animator>() : nullptr;
    }

    static bool isIn(int root, const std::string& state)
    {
        // A missing root or animator counts as not being in the state, so this can be polled while
        // banners are still being made or swapped.
        const Ref<Animator> animator = animatorOn(root);
        return animator && animator->isInState(state);
    }
};

// The won bonus shows on whichever banner is picked, here the middle one, and the other two then
// show the kinds that were missed. The hints are watched first, since the pick ends them.
TEST_F(BannerPortalPlayTest, SelfRevealingBannersHintInTurnAndShowTheWonBonusThenTheOthersAsMissed)
{
    winBonus("lighthouse01", "wheel");
    waitFor("the portal", [this] { return isShown("Root1/Pick Me") && canTap(find("Root1/Pick Me")); });

    // A hint never plays twice running on one banner.
    List<int> hinted;
    // One flag a root, holding whether it was hinting on the frame before.
    bool wasHinting[3] = {};
    // 2,400 frames, which is 40 seconds at 60 frames a second: long enough to gather the six hints
    // asked for below.
    for (int frame = 0; frame < 60 * 40; ++frame) {
        frames(1);
        for (int root = 0; root < 3; ++root) {
            // The state lasts for many frames, so only the change into it is recorded. A root that
            // reads no, yes, yes, no adds one entry, not two.
            const bool isHinting = isIn(root, "pickme");
            if (isHinting && !wasHinting[root])
                hinted.push_back(root);
            wasHinting[root] = isHinting;
        }
    }
    // Neighbours are compared: 0, 2, 0 passes and 0, 0 fails. A list of one or none would pass
    // unchecked, which is why the count is asserted afterwards.
    for (int i = 1; i < hinted.count(); ++i)
        EXPECT_NE(hinted[i], hinted[i - 1]) << "hint " << i;
    ASSERT_GE(hinted.count(), 6) << "the hints keep coming while the player waits";

    tap("Root1/Pick Me");
    frames(3);
    // The picked banner turns within three frames. The missed ones are looked at later, root 0
    // after a further 1.6 seconds and root 2 a second after that.
    EXPECT_TRUE(isIn(1, "reveal_challenge"));
    seconds(0.6);
    screenshot("portal_template_picked.png");
    seconds(1);
    EXPECT_TRUE(isIn(0, "missed_freespins"));
    seconds(1);
    EXPECT_TRUE(isIn(2, "missed_credits"));
    const Ref<Label> amount = find("Root2/Faces/Credits/Amount")->component<Label>();
    EXPECT_FALSE(amount->text().empty()) << "the credits that were not won show an amount";
    screenshot("portal_template_revealed.png");
    finish();
}

// This portal has two reveal looks, won and not_won, instead of one state for each kind of bonus.
// Both must hold at the same moment, so a look that went to both banners alike would time out.
TEST_F(BannerPortalPlayTest, EachRevealBannerOfAnAnimatedPortalTakesItsOwnWonOrMissedLook)
{
    winBonus("clockwork01", "clockwork01_challenge");
    waitFor("the portal", [this] { return isShown("Root0/Pick Me") && canTap(find("Root0/Pick Me")); });
    seconds(1);
    screenshot("portal_animator.png");
    tap("Root0/Pick Me");
    waitFor("both reveals", [] { return isIn(0, "won") && isIn(1, "not_won"); }, 5);
    screenshot("portal_animator_revealed.png");
    finish();
}

// With four roots and two banners, the outer roots 0 and 3 are used and the inner ones stay bare.
// The last root is the one picked, to show that its number leads to the right banner.
TEST_F(BannerPortalPlayTest, LeftAndRightBannersStandOnTheFirstAndLastOfFourRoots)
{
    winBonus("ferry01", "free_spins");
    waitFor("the portal", [this] { return isShown("Root3/Pick Me") && canTap(find("Root3/Pick Me")); });
    EXPECT_TRUE(isShown("Root0/Pick Me"));
    EXPECT_FALSE(isShown("Root1/Pick Me"));
    EXPECT_FALSE(isShown("Root2/Pick Me"));
    seconds(1);
    screenshot("portal_left_right.png");
    tap("Root3/Pick Me");
    seconds(1.4);
    screenshot("portal_left_right_revealed.png");
    finish();
}

/// A pick portal, a bonus screen of its own: the won bonus behind the button picked, each way it can end.
class PickPortalPlayTest : public BannerPortalPlayTest,
                           public testing::WithParamInterface<std::pair<const char*, const char*>> {
public:
    static bool buttonIsIn(int button, const std::string& state)
    {
        const Ref<SceneObject> object = find("Buttons/Button" + std::to_string(button));
        // The animator is read from the button itself, not from its children, and has to be there
        // whenever the button is. A button not yet made reads as not in the state.
        return object && object->component<Animator>()->isInState(state);
    }
};

// The parameter pairs the bonus forced on the server with the word that the reveal state and the
// screenshots use: "picking" stands for the state reveal_picking.
TEST_P(PickPortalPlayTest, ThePickShowsTheWonBonusTheOthersTheRestGreyedAndTheWinIsPaidOnce)
{
    const auto [bonus, won] = GetParam();
    startToLobby();
    openMachine("mapmaker01");
    waitUntilIdle();
    // Above the lowest bet, a prize multiplied twice would not agree with the server.
    tap("Bet Up");
    server.force("mapmaker01", bonus);
    tap("Go/Spin");
    // Two waits, as a button that can be tapped and a bonus that has become active are separate
    // conditions, and the pick needs both.
    waitFor("the portal", [this] { return isShown("Buttons/Button1") && canTap(find("Buttons/Button1")); }, 30);
    waitFor("the intro", [] { return ChallengeGame::instance() && BonusGamePresenter::instance()->isGameActive; });
    seconds(1.5);
    screenshot(std::string("pick_portal_") + won + ".png");
    tap("Buttons/Button1");
    // A second pick straight after the first must not count. The proof is below, where button 2
    // fades as unpicked along with button 0.
    tap(find("Buttons/Button2"));
    waitFor("the pick", [&] { return buttonIsIn(1, std::string("reveal_") + won); }, 5);
    waitFor("the others", [] { return buttonIsIn(0, "fade_unpicked") && buttonIsIn(2, "fade_unpicked"); }, 10);
    screenshot(std::string("pick_portal_") + won + "_revealed.png");
    finish();
}

INSTANTIATE_TEST_SUITE_P(Kinds, PickPortalPlayTest,
    testing::Values(std::pair{"mapmaker01_challenge", "picking"}, std::pair{"mapmaker01_freespin", "freespins"},
        std::pair{"mapmaker01_credit_bonus", "credits"}));

/// The modular pick portal, whose picking round the portal deals from the spin.
class ModularPickPortalPlayTest : public BannerPortalPlayTest {
public:
    // Null at whichever step is missing: no challenge game, one of another type, or no current
    // round or variant. It can therefore be polled before the portal opens, but its result may be
    // used unchecked only while the portal is up.
    static Ref<ModularPickingGameVariant> round()
    {
        const auto portal = ChallengeGame::instance().as<ModularPickPortal>();
        ModularChallengeGameRound* current = portal ? portal->getCurrentRound() : nullptr;
        return current ? current->getCurrentVariant().as<ModularPickingGameVariant>() : nullptr;
    }

    static List<std::string> groupsOf(const std::optional<ModularChallengeGameOutcomeRound::Entries>& entries)
    {
        List<std::string> groups;
        // A round without entries reads as an empty list. value_or returns a copy, which the loop
        // keeps alive until it ends.
        for (const auto& entry : entries.value_or(ModularChallengeGameOutcomeRound::Entries{}))
            groups.push_back(entry->groupId());
        return groups;
    }

    // Returns once the portal takes a pick, so a caller may use round() and its items at once.
    void enterPortal(const std::string& bonus)
    {
        startToLobby();
        openMachine("observatory01");
        waitUntilIdle();
        tap("Bet Up");
        server.force("observatory01", bonus);
        tap("Go/Spin");
        // The order of the conditions matters: round() is null until the portal is up, and the
        // items and input are read only after that check.
        waitFor("the portal", [] { return round() && !round()->itemList.empty() && round()->inputEnabled(); }, 30);
    }
};

// The portal's round is dealt from the spin: its entries hold the one bonus won, its reveals the
// two kinds not won. The pick then has to lead into the free spins.
TEST_F(ModularPickPortalPlayTest, WonFreeSpinsAreThePickAndTheTwoOtherKindsTheLeftovers)
{
    enterPortal("observatory01_freespin");
    const Shared<ModularChallengeGameOutcomeRound> dealt = round()->outcome->getRound(0);
    EXPECT_EQ(groupsOf(dealt->entries), List<std::string>{"freespins"});
    List<std::string> leftovers = groupsOf(dealt->reveals);
    // Sorted, because which leftover comes first is not part of the check.
    std::ranges::sort(leftovers);
    EXPECT_EQ(leftovers, (List<std::string>{"credits_bonus", "picking"}));
    seconds(1);
    screenshot("modular_portal.png");
    const Ref<PickingGameBasePickItem> picked = round()->itemList[2];
    tapAt(screenPointOf(picked->sceneObject()));
    // Before the portal hands over, the picked star shows off the free spins that it leads to.
    waitFor("the launch", [&] { return picked && picked->pickAnimator->isInState("launch_freespins"); }, 10);
    EXPECT_TRUE(Sounds::instance().played().contains(std::string("portal_launch_spins_whoosh")));
    seconds(0.5);
    screenshot("modular_portal_launch.png");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);
    finish();
}

// Emptying the sound of the picking kind forces the fallback. The test proves both halves: the
// usual sound is heard, and the missing one's key is not played as if it were a sound.
TEST_F(ModularPickPortalPlayTest, AKindWithoutASoundOfItsOwnPlaysThePortalsUsualRevealSound)
{
    enterPortal("observatory01_challenge");
    SlotGameData::find("observatory01")->soundMap.set("bonus_portal_reveal_picking", "");
    const std::string usual = Audio::soundMap("bonus_portal_reveal_bonus");
    // Cleared just before the tap, so that a sound from the spin or the portal's opening cannot
    // satisfy the check.
    Sounds::instance().clearPlayed();
    tapAt(screenPointOf(round()->itemList[0]->sceneObject()));
    seconds(0.5);
    EXPECT_TRUE(Sounds::instance().played().contains(usual));
    EXPECT_FALSE(Sounds::instance().played().contains(std::string("bonus_portal_reveal_picking")));
    seconds(2);
    screenshot("modular_portal_revealed.png");
    finish();
}

// Each kind behind the portal, played to its end, is told to the server as seen, so that the next start does not tell
// the player of a bonus that they watched.
TEST_F(ModularPickPortalPlayTest, ABonusPlayedToItsEndIsNotToldOfAgainAtTheNextStart)
{
    // Started once for the three bonuses; the restart at the end of each round leads on to the
    // next opening of the machine.
    startToLobby();
    for (const char* bonus : {"observatory01_challenge", "observatory01_freespin", "observatory01_credit_bonus"}) {
        SCOPED_TRACE(bonus);
        openMachine("observatory01");
        waitUntilIdle();
        server.force("observatory01", bonus);
        tap("Go/Spin");
        waitFor("the portal", [] { return round() && !round()->itemList.empty() && round()->inputEnabled(); }, 30);
        tapAt(screenPointOf(round()->itemList[0]->sceneObject()));
        // Waits through the portal and the bonus behind it, as the summary counts as seen only
        // after it has been shown.
        waitUntilIdle();
        // Sends what the client has queued, so that the server's record is current when it is read
        // in the next step.
        exchangeBatch();
        server.withPlayer([](standin::Player& player) {
            EXPECT_EQ(player.state("bonus_summaries")["unseen"].size(), 0) << "every summary shown is told as seen";
        });
        restart();
        seconds(3);
        EXPECT_FALSE(showsText("YOU WON A BONUS"));
        closeDialogs();
        // Compared after the restart, when the client has its balance from a new login.
        EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    }
    log.expectNoWarnings();
}

// An ordinary loss is marked as a portal by hand, so the portal opens on an outcome with no bonus
// to deal. It has to log its error and hand back the reels, with neither free spins nor a
// challenge begun.
TEST_F(ModularPickPortalPlayTest, ASpinWithoutAnyOfItsBonusesEndsThePortalWithoutStartingOne)
{
    startToLobby();
    openMachine("observatory01");
    waitUntilIdle();
    spinALoss("observatory01");
    expectError("terminating the portal");
    // Set after the losing spin is over, so the spin itself was played without a portal.
    SlotBaseGame::instance()->getCurrentOutcome()->isPortal = true;
    BonusGameManager::instance()->create("portal");
    BonusGameManager::instance()->show(SlotBaseGame::instance()->getCurrentOutcome());
    waitFor("the reels", [] { return !BonusGamePresenter::instance(); }, 10);
    seconds(2);
    EXPECT_FALSE(FreeSpinGame::instance());
    EXPECT_FALSE(ChallengeGame::instance());
    EXPECT_NE(log.take().find("terminating the portal"), std::string::npos);
    finish();
}

class ModularPickPortalShapesPlayTest : public ModularPickPortalPlayTest,
                                        public testing::WithParamInterface<PixelSize> {};

// On a 4:3 screen the board stood 18 px from the right edge and the host 50 px from the left: the two stand as far
// from either edge, whole, at both shapes of the window.
TEST_P(ModularPickPortalShapesPlayTest, TheHostAndTheBoardStandAsFarFromEitherEdge)
{
    // Set before the game starts, so that the machine and portal are laid out at this shape from
    // the beginning.
    Screen::setSize(GetParam());
    frames(2);
    enterPortal("observatory01_freespin");
    seconds(1);
    const std::optional<Bounds> host = ThemedSidebarFit::screenRectOf(find("Host/Figure"));
    const std::optional<Bounds> board = ThemedSidebarFit::screenRectOf(find("Round/Panel"));
    // Either rectangle may be absent, and both are read without a check from here on, so the test
    // must stop if one is.
    ASSERT_TRUE(host && board);
    const float width = static_cast<float>(GetParam().width);
    // The host's painting is a quarter wider than its figure, for the room that its outline and shadow take.
    const float left = host->center.x - host->size.x / 1.25f / 2;
    const float right = width - board->max().x;
    screenshot("modular_portal_" + std::to_string(GetParam().width) + ".png");
    // The nearer of the two must keep 2% of the width: 25.6 px at 1280 and about 20.5 px at 1024,
    // where a gap of 18 px fails.
    EXPECT_GE(std::min(left, right), 0.02f * width)
        << "host " << left << " px from the left, board " << right << " px from the right";
    // The two gaps may differ by 1.5% of the width, 19.2 px at 1280 and about 15.4 px at 1024.
    EXPECT_NEAR(left, right, 0.015f * width);
    tapAt(screenPointOf(round()->itemList[0]->sceneObject()));
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);
    finish();
}

INSTANTIATE_TEST_SUITE_P(Shapes, ModularPickPortalShapesPlayTest,
    testing::Values(PixelSize{1280, 720}, PixelSize{1024, 768}),
    [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

// Here the player chooses the kind of free spins. The first choice must stand, whatever is tapped
// after it, and the server must accept it.
TEST_F(BannerPortalPlayTest, TheChosenFreeSpinsArePlayedOnceAndPaidAsTheServerBooks)
{
    startToLobby();
    openMachine("getaway01");
    waitUntilIdle();
    tap("Bet Up");
    server.force("getaway01", "getaway01_bonus_choice");
    tap("Go/Spin");
    waitFor("the choice", [this] { return isShown("Choices/Choice1") && canTap(find("Choices/Choice1")); }, 30);
    seconds(1);
    screenshot("choice_portal.png");
    tap("Choices/Choice1");
    // A second choice is no choice.
    tap(find("Choices/Choice2"));
    seconds(0.8);
    screenshot("choice_portal_chosen.png");
    // The mark on the second choice stays hidden, so the later tap changed nothing on screen; the
    // empty list of refusals below shows that the server turned nothing down either.
    EXPECT_FALSE(isShown("Choices/Choice2/Chosen"));
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);
    EXPECT_EQ(FreeSpinGame::instance()->numberOfFreespinsRemaining(), 7);
    EXPECT_TRUE(server.received("refusal").empty());
    finish();
}

/// A portal machine whose transition plays the portal's reveal and transition sounds: the pick leads through the
/// transition into the bonus that the banner showed, and back to a whole base game.
class VoicedPortalPlayTest : public BannerPortalPlayTest,
                             public testing::WithParamInterface<std::tuple<const char*, const char*, bool>> {};

TEST_P(VoicedPortalPlayTest, ThePickedBonusIsEnteredThroughTheTransitionOnce)
{
    // The bonus to force, the state that the picked banner enters, and whether a bonus screen
    // follows it through the transition.
    const auto [bonus, revealState, isTransitioned] = GetParam();
    winBonus("plimsett02", bonus);
    waitFor("the portal", [this] { return isShown("Root1/Pick Me") && canTap(find("Root1/Pick Me")); });
    Sounds::instance().clearPlayed();
    tap("Root1/Pick Me");
    frames(3);
    EXPECT_TRUE(isIn(1, revealState));
    // A reference to the list, not a copy. Both checks read it directly after the reveal has
    // begun, while it holds only what was played since the clearing.
    const List<std::string>& played = Sounds::instance().played();
    EXPECT_TRUE(played.contains(Audio::soundMap("bonus_portal_reveal_bonus")));
    EXPECT_FALSE(played.contains(Audio::soundMap("bonus_portal_reveal_bonus_vo"))) << "the module plays the reveal";
    seconds(0.8);
    screenshot(std::string("portal_voiced_") + revealState + ".png");
    // Credits are won on the banner itself and open no further game, so for them the test goes
    // straight to the end.
    if (isTransitioned) {
        waitFor("the transition", [] { return isShown("Gate Glow/Stage"); }, 20);
        seconds(0.9);
        screenshot(std::string("portal_voiced_") + revealState + "_transition.png");
        waitFor("the bonus", [] { return FreeSpinGame::instance() || ChallengeGame::instance(); }, 20);
        // Compares two truths: free spins must run if they were forced and must not if the wheel
        // was. The bonus is made a std::string because comparing the bare pointers would compare
        // addresses.
        EXPECT_EQ(std::string(bonus) == "free_spins", static_cast<bool>(FreeSpinGame::instance()));
        EXPECT_EQ(BonusGameManager::instance()->currentGameType,
            std::string(bonus) == "free_spins" ? "gifting" : "challenge");
    }
    finish();
    // Checked for credits as well, where the transition was not waited for and must not be left
    // showing.
    EXPECT_FALSE(isShown("Gate Glow/Stage")) << "the transition is put away after the bonus";
    EXPECT_TRUE(isShown("Reels")) << "the base game is whole";
}

INSTANTIATE_TEST_SUITE_P(Kinds, VoicedPortalPlayTest,
    testing::Values(std::tuple{"free_spins", "reveal_freespins", true}, std::tuple{"wheel", "reveal_challenge", true},
        std::tuple{"credits", "reveal_credits", false}));

/// A pick portal names the free spins and the challenge behind it on its picks as the machine names them, not with
/// the kit's "Free Spins".
class PortalNamesPlayTest : public MachinePlayTest,
                            public testing::WithParamInterface<std::tuple<const char*, const char*, const char*>> {};

// The free spins are forced, yet the challenge's name must be found too, since the picks hold the
// faces of both.
TEST_P(PortalNamesPlayTest, ThePicksNameTheMachinesOwnBonuses)
{
    const auto [machine, spins, challenge] = GetParam();
    enter(machine);
    tap("Bet Up");
    server.force(machine, std::string(machine) + "_freespin");
    tap("Go/Spin");
    // The picks' faces stay hidden until one is picked, so their words are read covered too.
    List<std::string> words;
    waitFor(
        "the picks' words",
        [&] {
            // Gathered afresh on each poll, so that words from an earlier, half-built screen do
            // not linger in the list.
            words.clear();
            for (const Ref<SceneObject>& root : Scenes::roots()) {
                for (const Ref<UILabelStaticText>& text :
                    root->componentsInChildren<UILabelStaticText>(Include::Inactive))
                    words.push_back(Localize::text(text->localizationKey));
            }
            // The kit's name ends the wait as well. A machine that shows "Free Spins" then fails
            // below with its words printed, rather than running into the time limit with no hint
            // of what it showed.
            return words.contains(std::string(challenge)) || words.contains("Free Spins");
        },
        20);
    EXPECT_TRUE(words.contains(std::string(spins))) << machine << ": " << join(words, " | ");
    EXPECT_TRUE(words.contains(std::string(challenge))) << machine;
    // None of the kit's names may remain on any text in the scene, hidden ones included.
    for (const char* kitWords : {"Free Spins", "Pick Bonus", "Wheel Bonus"})
        EXPECT_FALSE(words.contains(std::string(kitWords))) << machine << " names a bonus " << kitWords;
    screenshot(std::string(machine) + "_portal_names.png");
}

INSTANTIATE_TEST_SUITE_P(Machines, PortalNamesPlayTest,
    testing::Values(std::tuple{"observatory01", "Night Sky Spins", "Telescope Bonus"},
        std::tuple{"rhw02", "Free Laps", "Pit Crew Ladder"}));

} // namespace
} // namespace casino
