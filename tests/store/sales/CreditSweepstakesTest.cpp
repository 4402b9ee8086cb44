/*
 * Follows a sweepstakes from the server's settings to the dialog that tells a player the result. A
 * test overrides the server's tables before it starts the game, because the result arrives with
 * the login, and then checks the dialog, the server's balance and the client's copy of it.
 */
#include "store/sales/CreditSweepstakes.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/scene/Transform.h"
#include "tests/support/GameTest.h"

namespace casino {
namespace {

/// The stand-in runs a drawing of ten winners of 5,000,000 credits each, whose result it tells at login.
class CreditSweepstakesTest : public GameTest {
public:
    // Must run before startToLobby, as the outcome is told at login. The word given is placed in
    // the settings as it stands, "win" or "lose" here.
    void drawWith(const std::string& outcome)
    {
        server.overrideTables(
            DataNode::parse(R"({"settings": {"coin_sweepstakes": {"outcome": ")" + outcome + R"("}}})"));
    }

    void waitForDialog(const std::string& key)
    {
        waitFor(key, [key] { return Dialog::currentTypeKey() == key; });
        // Gives the opened dialog time to settle before a picture is taken or a button tapped.
        seconds(1);
    }

    static int64_t clientCredits() { return SlotsPlayer::instance()->credits->amount; }
};

TEST_F(CreditSweepstakesTest, TheWindowAndPayoutFollowTheServerAndTheLinkIsBare)
{
    startToLobby();
    closeDialogs();
    EXPECT_TRUE(CreditSweepstakes::isActive());
    EXPECT_EQ(CreditSweepstakes::payout, 5'000'000);
    EXPECT_EQ(CreditSweepstakes::winnerCount, 10);
    EXPECT_EQ(CreditSweepstakes::getSweepstakesLink(), "https://rules.invalid/sweepstakes");
}

TEST_F(CreditSweepstakesTest, ASwitchedOffSweepstakesIsNeverActive)
{
    server.overrideTables(DataNode::parse(R"({"live_data": {"COIN_SWEEPSTAKES_ENABLED": false}})"));
    startToLobby();
    EXPECT_FALSE(CreditSweepstakes::isActive());
}

TEST_F(CreditSweepstakesTest, AWinnerCollectsThePayoutOnceWithTheServer)
{
    drawWith("win");
    startToLobby();
    waitForDialog("credit_sweepstakes_winner");
    screenshot("sweepstakes_winner.png");
    EXPECT_TRUE(showsText("5,000,000 coins are yours"));
    // Read while the winner's dialog is still open, so the payout is not yet in it and must appear
    // as a rise of exactly 5,000,000 after the collect.
    const int64_t before = server.credits();

    tap("Sizer/Collect");
    waitFor("the collect", [] { return !Dialog::isShowing(); });
    seconds(3);
    EXPECT_EQ(server.credits(), before + 5'000'000);
    EXPECT_EQ(clientCredits(), server.credits());

    // The result is told once.
    restart();
    closeDialogs();
    EXPECT_EQ(clientCredits(), server.credits());
    EXPECT_EQ(server.credits(), before + 5'000'000);
}

TEST_F(CreditSweepstakesTest, ALoserSeesTheFirstFourWinners)
{
    drawWith("lose");
    startToLobby();
    waitForDialog("credit_sweepstakes_loser");
    screenshot("sweepstakes_loser.png");
    EXPECT_TRUE(showsText("10 lucky players each won 5,000,000 coins"));
    // Each winner shows the picture that the network has of them, not the stock face.
    seconds(2);
    // Gathers distinct textures by address. Four winners with pictures of their own give 4,
    // whereas four that shared one stock face would give 1.
    List<Texture*> faces;
    for (const Ref<Transform>& child : find("Sizer/Winners")->transform()->children()) {
        // Inactive children are not on the screen, so their faces must not be counted.
        if (!child->sceneObject()->isActiveSelf())
            continue;
        const Shared<Material> face = child->find("Face")->sceneObject()->component<Renderer>()->sharedMaterial();
        if (!faces.contains(face->mainTexture().get()))
            faces.push_back(face->mainTexture().get());
    }
    EXPECT_EQ(faces.count(), 4);
    tap("Sizer/Ok");
}

} // namespace
} // namespace casino
