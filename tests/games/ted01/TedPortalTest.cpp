/*
 * Forces a bonus, spins, taps one of three banners and checks what the portal then writes on all
 * three. The picked banner shows the bonus that was forced, and the other two show the remaining
 * kinds in grey, the lower slot number first. The tests read each slot as one string with a grey
 * flag, and wait on those words to follow the reveal.
 */
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "games/ted01/TedPortalScript.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Label.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/MachinePortalTest.h"

namespace casino {
namespace {

/// What a portal slot's texts say, and whether they are greyed.
struct Shown {
    // The texts of the slot's parts that aren't empty, joined by single spaces.
    std::string words;
    bool isGrey;
};

/// Teddy's banners over the reels.
class TedPortalTest : public MachinePortalTest {
public:
    void SetUp() override
    {
        GameTest::SetUp();
        openToPlay("ted01");
    }

    // Missing or empty parts are skipped, so a slot without any text gives "" and not grey. The
    // flag comes from the last part that has text. Being static, it can be called from the waits'
    // lambdas, which capture nothing.
    static Shown shownOn(int slot)
    {
        Shown shown{"", false};
        for (const char* part : {"Header", "Text", "Footer"}) {
            const Ref<SceneObject> label = find("Texts" + std::to_string(slot) + "/" + part);
            if (!label || label->component<Label>()->text().empty())
                continue;
            shown.words += (shown.words.empty() ? "" : " ") + label->component<Label>()->text();
            shown.isGrey = label->component<Label>()->color() == TedPortalScript::DISABLED_COLOR;
        }
        return shown;
    }

    static Ref<SceneObject> extraCamera() { return find("Extra Camera"); }

    void pick(const std::string& bonus, int slot)
    {
        // Forced before the spin is tapped, so that this spin brings the bonus.
        server.force("ted01", bonus);
        tap("Go/Spin");
        const std::string banner = "Root" + std::to_string(slot) + "/Pick Me";
        // The lookup for the tap check runs only once the banner is shown.
        waitFor("the banners", [&] { return isShown(banner) && canTap(find(banner)); }, 30);
        seconds(1);
        tap(banner);
    }
};

/// The party picked shows the third kind on the banner picked, then the wheel and the free spins greyed, half a second
/// apart, while the extra camera stands under the main one.
TEST_F(TedPortalTest, ThePartyPickedShowsTheOtherBannerThenTheWheelAndTheFreeSpinsGreyed)
{
    pick("ted01_partytime_pickem", 1);
    frames(2);
    // Kept in a reference so that the same camera can be checked again after the portal has
    // finished.
    const Ref<SceneObject> camera = extraCamera();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->parent()->name(), TedPortalScript::EXTRA_CAMERA_PARENT);
    waitFor("the picked banner", [] { return shownOn(1).words == "BONUS"; }, 5);
    EXPECT_EQ(shownOn(1).words, "BONUS");
    EXPECT_FALSE(shownOn(1).isGrey);
    // Slot 1 was picked, so the others are 0 and then 2. This wait ends as slot 0 changes, which
    // is why slot 2 must still hold its invitation just below.
    waitFor("the first other", [] { return shownOn(0).words == "WHEEL BONUS"; }, 5);
    EXPECT_EQ(shownOn(0).words, "WHEEL BONUS");
    EXPECT_TRUE(shownOn(0).isGrey);
    EXPECT_EQ(shownOn(2).words, "PICK ME!") << "the next comes half a second later";
    // The half second between the two banners and 0.05 s to spare.
    seconds(0.55);
    EXPECT_EQ(shownOn(2).words, "FREE SPINS");
    EXPECT_TRUE(shownOn(2).isGrey);
    screenshot("ted01_portal_revealed.png");
    finish();
    EXPECT_EQ(camera->parent(), SlotBaseGame::instance()->sceneObject()) << "the camera goes back";
    EXPECT_FALSE(camera->isActiveSelf()) << "and rests until the next reveal";
}

TEST_F(TedPortalTest, TheWheelPickedGreysTheFreeSpinsAndTheThirdKind)
{
    pick("ted01_challenge", 2);
    // With slot 2 picked, slot 1 is the last to change, so its words mean that slot 0 is done as
    // well.
    waitFor("both others", [] { return shownOn(1).words == "BONUS"; }, 10);
    EXPECT_EQ(shownOn(2).words, "WHEEL BONUS");
    EXPECT_EQ(shownOn(0).words, "FREE SPINS");
    EXPECT_EQ(shownOn(1).words, "BONUS");
    EXPECT_TRUE(shownOn(0).isGrey && shownOn(1).isGrey);
    finish();
}

} // namespace
} // namespace casino
