/*
 * Plays the free spins of bev01 against the test server and checks the pick of knockers that comes
 * before them. Each test forces a named bonus and enters it through the portal. Three of them then
 * tap knockers, and the fourth alters the bonus's name first, so that no pick appears. Progress is
 * read from the live game object, places and sprites from the scene, and each test ends by
 * comparing credits once the machine is idle.
 */
#include "bonus/BonusGameManager.h"
#include "games/bev01/Bev01FreeSpins.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/base/Strings.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Sprite.h"
#include "slots/games/FreeSpinGame.h"
#include "tests/support/MachineVisitTest.h"
#include "tests/support/SymbolPainting.h"

namespace casino {
namespace {

/// The manor's free spins, which open with a pick of door knockers that shows the major the bonus names.
class KnockerPickPlayTest : public MachineVisitTest {
public:
    static constexpr const char* BARREL = "Root1/Pick Me";

    // Looked up at each call rather than kept, because there is no such game until the bonus is
    // entered; a wait that may run before then tests it first.
    static Held<Bev01FreeSpins> game() { return FreeSpinGame::instance().as<Bev01FreeSpins>(); }

    static std::string spriteOf(const std::string& path) { return find(path)->component<Sprite>()->spriteName(); }

    // Compared between objects under different parents, as Pick/Reveals and Pick/Places, so it has
    // to be in a space that they share.
    static Vec3 placeOf(const std::string& path) { return find(path)->transform()->position(); }

    // Nothing waits after the spin here, so a caller can still step in before the portal, as the
    // test of the lower-case suffix does.
    void startBonus(const std::string& bonus)
    {
        enter("bev01");
        tap("Bet Up");
        server.force("bev01", bonus);
        tap("Go/Spin");
    }

    /// The free spins, like every bonus of the manor, stand behind one of the oilfield's barrels.
    void openPick(const std::string& bonus)
    {
        startBonus(bonus);
        takePortal(BARREL);
        // The order matters: the game may not exist yet when the wait begins, so it is tested
        // before its fields are read.
        waitFor("the pick", [] { return game() && game()->didInit && isShown("Pick/Knocker0"); });
    }
};

TEST_F(KnockerPickPlayTest, ThePickedKnockerKnocksThriceOpensTheDoorOnTheNamedMajorAndTheOthersShowTheRestGreyed)
{
    openPick("bev01_gifting_M3");
    // The suffix M3 of the forced name decides the stage type, the sound and the painting, both
    // behind the door and in the banner.
    EXPECT_EQ(game()->stageType, PickMajorFreeSpins::Stage1Type::M3);
    EXPECT_EQ(game()->REVEAL_SOUND, "FreespinM3Vuzudev");
    EXPECT_EQ(spriteOf("Pick/Door/Big Symbol"), paintingOf("bev01", "M3"));
    EXPECT_EQ(game()->megaSymbolImage->component<Sprite>()->spriteName(), paintingOf("bev01", "M3"));
    // The template's sprites stand M1, M3, M2, M4: the won bat, at 1, is taken out.
    ASSERT_EQ(game()->revealSprites.count(), 3);
    EXPECT_EQ(game()->revealSprites[1]->name(), "M2");
    // Outlasts the delay in which taps are ignored, which the next test checks.
    seconds(1.5);
    screenshot("knocker_pick.png");
    EXPECT_FALSE(game()->hasFreespinGameStarted) << "no free spin before the pick";

    const Ref<ClipPlayer> door = find("Pick/Door/Panel")->component<ClipPlayer>();
    // Measured before the tap, while the door is still shut.
    const Vec3 rightSpot = placeOf("Pick/Door/Panel/Right Spot");
    tap("Pick/Knocker2");
    // The knocker moves onto the right half of the door, the others aside, and then it knocks before the door opens.
    List<int> knocksBeforeTheDoor;
    // The condition also records the knocks at each poll while the door stands still. A run such
    // as 0, 1, 2, 3 contains 2; a door that opened at the first knock would leave no 2 in the
    // list.
    waitFor("the door", [&] {
        if (!door->isPlaying())
            knocksBeforeTheDoor.push_back(game()->knocksMade);
        return door->isPlaying();
    });
    EXPECT_EQ(game()->knocksMade, 3);
    EXPECT_TRUE(knocksBeforeTheDoor.contains(2)) << "the door waits for the last knock";
    const Ref<SceneObject> picked = find("Pick/Door/Panel/Right Spot/Knocker2");
    ASSERT_TRUE(picked) << "the picked knocker hangs on the door";
    EXPECT_LT((picked->transform()->position() - rightSpot).length(), 0.01f);

    waitFor("the other reveals", [] { return game()->revealsShown == 3; });
    seconds(0.3);
    screenshot("knocker_pick_revealed.png");
    const std::pair<const char*, const char*> shown[] = {{"M1", "Place0"}, {"M2", "Place1"}, {"M4", "Place2"}};
    for (const auto& [major, place] : shown) {
        const Ref<SceneObject> reveal = find(std::string("Pick/Reveals/") + major);
        EXPECT_LT((reveal->transform()->position() - placeOf(std::string("Pick/Places/") + place)).length(), 0.01f)
            << major;
        EXPECT_EQ(reveal->component<Sprite>()->color(), Color::grey()) << major;
    }
    EXPECT_GT(placeOf("Pick/Reveals/M3").x, 10) << "the won major is shown behind the door only";
    // The list held all four knockers and lost the picked one, so Knocker0, Knocker1 and Knocker3
    // remain. Places go by index, not by the knocker's number: Knocker3, at index 2, goes to
    // Place2.
    const List<Ref<SceneObject>>& others = game()->buttonSelections;
    ASSERT_EQ(others.count(), 3);
    const std::pair<const char*, const char*> putAway[] = {
        {"Knocker0", "Place0"}, {"Knocker1", "Place1"}, {"Knocker3", "Place2"}};
    for (int index = 0; index < 3; ++index) {
        EXPECT_EQ(others[index]->name(), putAway[index].first);
        EXPECT_EQ(others[index]->transform()->parent()->sceneObject()->name(), putAway[index].second);
        EXPECT_FALSE(others[index]->isActiveSelf()) << "a revealed knocker is put away";
    }

    waitFor("the free spins", [] { return game()->hasFreespinGameStarted; });
    EXPECT_FALSE(isShown("Pick"));
    EXPECT_TRUE(isShown("Banner Stage/Mega Image"));
    EXPECT_FLOAT_EQ(placeOf("Banner Stage/Mega Image").y, 0) << "the won major stands in the banner's middle";
    seconds(1);
    screenshot("knocker_pick_spins.png");
    seconds(2.8);
    screenshot("knocker_pick_spins_title.png");
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(KnockerPickPlayTest, TapsBeforeTheInputDelayAndAfterTheFirstPickAreIgnored)
{
    openPick("bev01_gifting_M1");
    tap("Pick/Knocker1");
    frames(2);
    // All four knockers still in the list means that no pick was taken.
    EXPECT_EQ(game()->buttonSelections.count(), 4) << "too early";
    seconds(1);
    tap("Pick/Knocker0");
    frames(2);
    // The first pick has had two frames to register, so these taps must change nothing.
    tap("Pick/Knocker3");
    tap("Pick/Knocker1");
    waitFor("the other reveals", [] { return game()->revealsShown == 3; });
    // The first knocker, left of the door's middle, took the left half; the won owl is behind the door.
    EXPECT_TRUE(find("Pick/Door/Panel/Left Spot/Knocker0"));
    EXPECT_FALSE(find("Pick/Door/Panel/Right Spot/Knocker3"));
    EXPECT_EQ(spriteOf("Pick/Door/Big Symbol"), paintingOf("bev01", "M1"));
    EXPECT_EQ(game()->knocksMade, 3) << "only the first pick knocks";
    // Without the won M1, the template's order M1, M3, M2, M4 leaves M3, M2, M4 for Place0 to
    // Place2.
    const std::pair<const char*, const char*> shown[] = {{"M3", "Place0"}, {"M2", "Place1"}, {"M4", "Place2"}};
    for (const auto& [major, place] : shown) {
        const Vec3 offset =
            placeOf(std::string("Pick/Reveals/") + major) - placeOf(std::string("Pick/Places/") + place);
        EXPECT_LT(offset.length(), 0.01f) << major;
    }
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(KnockerPickPlayTest, RevealSpritesToSpareDoNotHoldUpTheSpins)
{
    openPick("bev01_gifting_M4");
    // One sprite more than the knockers left after the pick.
    game()->revealSprites.push_back(find("Pick/Reveals/M4"));
    seconds(1.2);
    tap("Pick/Knocker3");
    waitFor("the free spins", [] { return game()->hasFreespinGameStarted; }, 30);
    EXPECT_EQ(game()->revealsShown, 3);
    // A shown reveal leaves the list: four sprites less the three shown leave one. The spins must
    // wait for the knockers' reveals, not for an empty list.
    EXPECT_EQ(game()->revealSprites.count(), 1);
    waitUntilIdle();
    expectCreditsAgree();
}

TEST_F(KnockerPickPlayTest, ALowerCaseSuffixNamesNoMajorAndTheSpinsStartWithoutAPick)
{
    startBonus("bev01_gifting_M2");
    // Catches the moment when the name has arrived but the free spins do not exist yet; a change
    // made later would miss their reading of it.
    waitFor("the bonus's name", [] { return !BonusGameManager::instance()->bonusGameName.empty() && !game(); });
    // A reference, so that the assignment changes the manager's own string and not a copy.
    std::string& name = BonusGameManager::instance()->bonusGameName;
    name = replaceAll(name, "_M2", "_m2");
    expectError("There was an unexpected format for the name of the Bev01Freespins game, don't know what symbol to "
                "reveal for bev01_gifting_M2");
    // Entered only now, with the name changed and the error announced, since the free spins read
    // the name as they start.
    takePortal(BARREL);
    waitFor("the free spins", [] { return game() && game()->hasFreespinGameStarted; });
    EXPECT_EQ(game()->stageType, PickMajorFreeSpins::Stage1Type::NONE);
    EXPECT_FALSE(isShown("Pick"));
    EXPECT_EQ(game()->knocksMade, 0);
    log.take();
    waitUntilIdle();
    expectCreditsAgree();
}

} // namespace
} // namespace casino
