#include "games/gen18/Gen18Portal.h"
#include "app/player/SlotsPlayer.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGamePresenter.h"
#include "bonus/ChallengeGame.h"
#include "core/data/PlayerResource.h"
#include "games/gen18/Gen18PickGameButton.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/data/SlotOutcome.h"
#include "slots/games/FreeSpinGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePortalTest.h"

namespace casino {
namespace {

using PortalType = Gen18Portal::PortalTypeEnum;

/// The arcade's pick portal, reached from a spin that wins it.
class Gen18PortalTest : public MachinePortalTest {
public:
    void enterPortal(const std::string& bonus)
    {
        openToPlay("gen18");
        tap("Bet Up");
        server.force("gen18", bonus);
        tap("Go/Spin");
        waitFor("the portal", [] { return portal() && portal()->wonType() != PortalType::NONE; }, 30);
    }

    /// The backdrop comes 2 s into the portal, and the picks are taken half a second later.
    void waitForPicks()
    {
        waitFor("the backdrop", [] { return isShown("Screen/Backdrop"); }, 10);
        seconds(0.6);
    }

    static Ref<Gen18Portal> portal() { return ChallengeGame::instance().as<Gen18Portal>(); }
    static Ref<SceneObject> button(int index) { return find("Buttons/Button" + std::to_string(index)); }
    static bool shows(int index, const std::string& part)
    {
        const Ref<SceneObject> face = button(index) ? button(index)->find(part) : nullptr;
        return face && face->isActive();
    }
    static std::string faceOf(int index)
    {
        for (const char* part : {"Picking", "FreeSpins", "PickingGrey", "FreeSpinsGrey"}) {
            if (shows(index, part))
                return part;
        }
        return shows(index, "Cover") ? "Cover" : "";
    }
};

/// Three cabinets and no credits: the won kind is dealt with the other and one repeat, so two decoys are left, and the
/// two cabinets not picked show them from the end of the list, a second picking bonus in grey as well.
TEST_F(Gen18PortalTest, APickingBonusLeavesTwoDecoysThatTheOtherCabinetsShowFromTheEndOfTheList)
{
    enterPortal("gen18_challenge");
    EXPECT_EQ(portal()->wonType(), PortalType::PICKING);
    const List<PortalType> decoys = portal()->decoysLeft();
    ASSERT_EQ(decoys.count(), 2);
    EXPECT_TRUE(decoys.contains(PortalType::FREESPINS)) << "the kind not won is always among them";

    tap(button(1));
    frames(2);
    EXPECT_EQ(faceOf(1), "Cover") << "a click during the intro does nothing";
    waitForPicks();
    screenshot("gen18_portal.png");
    tap(button(1));
    tap(button(0));
    seconds(0.5);
    EXPECT_EQ(faceOf(1), "Picking");
    EXPECT_EQ(faceOf(0), "Cover") << "a second click does nothing";
    waitFor("the decoys", [] { return faceOf(2) != "Cover"; }, 5);
    const auto grey = [](PortalType kind) { return kind == PortalType::PICKING ? "PickingGrey" : "FreeSpinsGrey"; };
    EXPECT_EQ(faceOf(0), grey(decoys[1]));
    EXPECT_EQ(faceOf(2), grey(decoys[0]));
    screenshot("gen18_portal_revealed.png");
    waitFor("the invader bonus", [] { return !portal() && ChallengeGame::instance(); }, 20);
    finish();
}

TEST_F(Gen18PortalTest, WonFreeSpinsLightTheirCabinetAndPlayOnTheFreeSpinsReels)
{
    enterPortal("gen18_freespin");
    EXPECT_EQ(portal()->wonType(), PortalType::FREESPINS);
    waitForPicks();
    tap(button(2));
    seconds(1);
    EXPECT_EQ(faceOf(2), "FreeSpins");
    waitFor("the free spins", [] { return static_cast<bool>(FreeSpinGame::instance()); }, 30);
    screenshot("gen18_portal_free_spins.png");
    finish();
}

TEST_F(Gen18PortalTest, ASpinWithoutEitherBonusEndsThePortalWithoutStartingOne)
{
    expectAPortalWithoutItsBonusesToEndAlone("gen18");
}

} // namespace
} // namespace casino
