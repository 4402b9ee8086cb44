#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "core/json/JSON.h"
#include "dialogs/Dialog.h"
#include "features/inbox/InboxItem.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTopMVL.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/input/TouchArea.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/SlotBaseGame.h"
#include "standin/core/Player.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmMOTDDialog.h"
#include "store/charms/CharmsMeterInGame.h"
#include "store/charms/CharmsOverlayButton.h"
#include "tests/store/charms/CharmGameTest.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace casino {
namespace {

/// The other edition's overlay, whose spin panel carries the meter and whose top bar the charms button.
class CharmsMeterTest : public CharmGameTest {
public:
    // Starts the game with its usual overlay, then puts the MVL one in the same place. The parent
    // has to be read before the reset, while Overlay::instance() still gives the old overlay. The
    // waits let frames pass between the steps.
    void enterWithMVLOverlay(const std::string& tables)
    {
        server.overrideTables(DataNode::parse(tables));
        startToLobby();
        const Ref<Transform> parent = Overlay::instance()->transform()->parent();
        Overlay::resetStaticClassData();
        seconds(0.1);
        instantiate(Templates::load("Templates/Overlay/Overlay Panel MVL"), parent);
        seconds(0.5);
    }

    /// A full meter in one spin, on this edition's own panel.
    void spinACharmOnThisEditionsPanel(bool delayed)
    {
        // A meter_step of 100 takes the meter from empty to full in one spin. The flag decides
        // whether the charm is revealed at once or waits in the inbox.
        server.overrideTables(DataNode::parse(R"({"settings": {"levels": {"max_level": 1},
            "charms": {"enabled": true, "meter_step": 100}}, "login": {"irka": {"delayed_charm_redemption":
            {"enabled": )"
            + std::string(delayed ? "true" : "false") + "}}}}"));
        startToLobby();
        openMachine("orchard01");
        ASSERT_FALSE(CharmsMeterInGame::instance()) << "this edition's spin panel has no meter";
        waitFor("the machine", isIdle);
        // The charm comes from the meter and not from a win, so the spin can be forced to lose.
        server.force("orchard01", "loss");
        tap("Go/Spin");
    }

    // Changes the client's value only. The server keeps its own percentage, and the next spin
    // reports from that.
    static void setPercent(float percent) { SlotsPlayer::instance()->charmMeterPercent = percent; }
    // Needs the panel with the meter, since it reads the bar through the meter's instance.
    static float fill() { return CharmsMeterInGame::instance()->meter->fillAmount(); }
    // Both conditions matter: the game must have finished its work and the panel must accept a
    // tap.
    static bool isIdle() { return !SlotBaseGame::instance()->isGameBusy() && SpinPanel::instance()->isButtonsEnabled; }
};

TEST_F(CharmsMeterTest, TheMeterDrawsTheServersPercentageOnASquareRootCurve)
{
    struct Case {
        float percent;
        float display;
        float fill;
    };
    // The shown percentage is 10 * sqrt(percent), so 1 shows as 10 and 25 as 50. The bar is 0.15 +
    // 0.0085 times that, which gives 0.15 when empty, 0.15 + 0.425 = 0.575 for 25 and exactly 1
    // for 100.
    for (const Case& c : {Case{0, 0, 0.15f}, Case{1, 10, 0.235f}, Case{25, 50, 0.575f}, Case{100, 100, 1.0f}}) {
        setPercent(c.percent);
        EXPECT_NEAR(CharmsMeterInGame::getDisplayPercent(), c.display, 1e-4) << c.percent;
        EXPECT_NEAR(CharmsMeterInGame::getTargetCharmBarFill(), c.fill, 1e-5) << c.percent;
    }
}

TEST_F(CharmsMeterTest, SpinsFillTheMeterAndAFullOneRevealsTheWonCharmWhichIsSavedInTheInbox)
{
    // With a step of 50 the first spin fills half the meter and the second completes it.
    enterWithMVLOverlay(R"({"settings": {"levels": {"max_level": 1}, "charms": {"enabled": true, "meter_step": 50}}})");
    openMachine("orchard01");
    ASSERT_TRUE(CharmsMeterInGame::instance());
    seconds(0.2);
    EXPECT_NEAR(fill(), 0.15f, 1e-4) << "it starts at the login's percentage";

    waitFor("the machine", isIdle);
    server.force("orchard01", "loss");
    tap("Go/Spin");
    waitFor("the spin", [] { return SlotsPlayer::instance()->charmMeterPercent == 50; });
    // From 0.15 to 0.15 + 0.0085 * sqrt(5000): a rise of 0.601 at 5 seconds a bar.
    seconds(1.5);
    // The whole rise takes about 3 seconds. After 1.5 the bar is near 0.45, so a value of 0.7 or
    // more would mean that it jumped. The next 2 seconds take it to its end at about 0.751.
    EXPECT_LT(fill(), 0.7f);
    seconds(2);
    EXPECT_NEAR(fill(), 0.15f + 0.0085f * std::sqrt(5000.0f), 1e-3);
    shootBoth("charm_meter");

    // A lower percentage than shown leaves the bar alone.
    SlotsPlayer::instance()->charmMeterPercent = 10;
    // 10 percent would be a fill of about 0.42, below the 0.751 on show. Only the client's value
    // was lowered, so the server still counts from 50 and the next spin reaches 100.
    CharmsMeterInGame::instance()->updateCharmMeter(false);
    seconds(1);
    EXPECT_NEAR(fill(), 0.15f + 0.0085f * std::sqrt(5000.0f), 1e-3);

    waitFor("the machine", isIdle);
    // Taken before the spin, so the later check holds whatever the inbox already contains.
    const int held = InboxItem::all.count();
    server.force("orchard01", "loss");
    tap("Go/Spin");
    // Waits for the opening animation as well, so that the tap on Play meets a dialog that is
    // ready.
    waitFor("the won charm", [] { return Dialog::currentTypeKey() == "charm_won" && !Dialog::isAnimating(); });
    EXPECT_NEAR(fill(), 0.15f, 1e-4) << "the meter starts again as the charm is revealed";
    tap("Sizer/Game/Play");
    seconds(0.6);
    // Stops the game by hand after a moment. Another case lets it run to its own end.
    tap("Sizer/Game/Stop");
    waitFor("the confirmation", [] { return isShown("Sizer/Confirmation/Save"); });
    seconds(1);
    tap("Sizer/Confirmation/Save");
    waitFor("the machine", isIdle);
    ASSERT_EQ(InboxItem::all.count(), held + 1);
    // The case does not choose which charm is won, so the key is read from the newest item and
    // then looked up on the server.
    const std::string key = InboxItem::all.back()->charm->keyName;
    server.withPlayer([&](standin::Player& player) {
        EXPECT_EQ(player.state("charms")["held"][key]["count"].asInt(), 1) << "the server holds the same charm";
    });
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(CharmsMeterTest, OnThisEditionsPanelWithoutAMeterAWonCharmIsRevealedAtOnce)
{
    spinACharmOnThisEditionsPanel(false);
    waitFor("the won charm", [] { return Dialog::currentTypeKey() == "charm_won" && !Dialog::isAnimating(); });
    shootBoth("charm_won_jxt");
    tap("Sizer/Game/Play");
    seconds(1);
    screenshot("charm_won_jxt_running.png");
    // Left to run, the game ends on its own after its five seconds.
    waitFor("the confirmation", [] { return isShown("Sizer/Confirmation/Save"); });
    seconds(1);
    tap("Sizer/Confirmation/Save");
    waitFor("the machine", isIdle);
    ASSERT_EQ(InboxItem::all.count(), 1);
    const std::string key = InboxItem::all[0]->charm->keyName;
    server.withPlayer([&](standin::Player& player) {
        EXPECT_EQ(player.state("charms")["held"][key]["count"].asInt(), 1) << "the server holds it too";
    });
    EXPECT_FALSE(Charm::winData);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
    // A restart fills the inbox from the login, so the item found afterwards proves that the
    // server has stored the charm.
    restart();
    ASSERT_EQ(InboxItem::all.count(), 1) << "the login brings back the same one";
    EXPECT_EQ(InboxItem::all[0]->charm->keyName, key);
}

TEST_F(CharmsMeterTest, OnThisEditionsPanelADelayedWinWaitsInTheGiftChest)
{
    spinACharmOnThisEditionsPanel(true);
    // The check for an empty dialog key means something only after the spin is over. Made earlier,
    // it would pass before a dialog had the chance to open.
    waitFor("the machine", isIdle);
    EXPECT_EQ(Dialog::currentTypeKey(), "") << "the charm waits in the gift chest";
    ASSERT_EQ(InboxItem::all.count(), 1);
    EXPECT_FALSE(InboxItem::all[0]->eventId.empty()) << "unrevealed, it is revealed from the inbox";
    EXPECT_FALSE(Charm::winData) << "nothing is left to reveal on the next spin";
    // In delayed redemption the win is kept here and not in winData, which drives the immediate
    // reveal.
    EXPECT_TRUE(Charm::winDataNewFeature);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

// The notice that tells of charms is shown on this edition too, whose panel has no meter: it promises none.
TEST_F(CharmsMeterTest, OnThisEditionsPanelTheCharmsNoticeSpeaksOfNoMeter)
{
    server.overrideTables(DataNode::parse(R"({"settings": {"charms": {"enabled": true}}})"));
    startToLobby();
    openMachine("orchard01");
    ASSERT_FALSE(CharmsMeterInGame::instance());
    waitFor("the machine", isIdle);
    CharmMOTDDialog::showDialog("");
    waitFor("the notice", [] { return Dialog::currentTypeKey() == "charm_motd" && !Dialog::isAnimating(); });
    std::string words = textOf("Sizer/Message");
    // An empty message would pass the search below without proving anything.
    ASSERT_FALSE(words.empty());
    // Lower case makes the search find the word however it is written. The parameter is an
    // unsigned char because std::tolower is undefined for negative values other than EOF.
    std::transform(words.begin(), words.end(), words.begin(), [](unsigned char c) { return std::tolower(c); });
    EXPECT_EQ(words.find("meter"), std::string::npos) << words;
    shootBoth("charm_motd_jxt");
}

TEST_F(CharmsMeterTest, InDelayedRedemptionAFullMeterBurstsAndSendsItsCharmFlyingToTheInbox)
{
    enterWithMVLOverlay(R"({"settings": {"levels": {"max_level": 1}, "charms": {"enabled": true, "meter_step": 100}},
        "login": {"irka": {"delayed_charm_redemption": {"enabled": true}}}})");
    openMachine("orchard01");
    const Held<CharmsMeterInGame> meter = CharmsMeterInGame::instance();
    ASSERT_TRUE(meter);
    waitFor("the machine", isIdle);
    server.force("orchard01", "loss");
    tap("Go/Spin");
    // The animator's flag is on while the effect plays and off again once the sparkle has landed,
    // so it marks both ends of the sequence.
    waitFor("the effect", [&] { return meter->charmMeterAnimator->getBool("gotTheCharmEffect"); });
    EXPECT_EQ(Dialog::currentTypeKey(), "") << "the charm waits in the inbox instead of being revealed";
    EXPECT_TRUE(Charm::winDataNewFeature);
    EXPECT_FALSE(Charm::winData);
    // The item is already in the inbox while the effect still runs, so holding the charm does not
    // depend on the animation finishing.
    ASSERT_EQ(InboxItem::all.count(), 1);
    // The spawned explosion object serves as the sign of progress: it appears with the burst and
    // is gone when the sparkle lands.
    waitFor("the burst",
        [&] { return static_cast<bool>(meter->aspectRatioSizer->sceneObject()->find("Explosion(Clone)")); });
    seconds(0.7);
    shootBoth("charm_meter_burst");
    waitFor(
        "the sparkle to land", [&] { return !meter->aspectRatioSizer->sceneObject()->find("Explosion(Clone)"); }, 10);
    EXPECT_FALSE(meter->charmMeterAnimator->getBool("gotTheCharmEffect"));
    EXPECT_NEAR(fill(), 0.15f, 1e-4);
    waitFor("the machine", isIdle);
    EXPECT_EQ(SlotsPlayer::instance()->credits->amount, server.credits());
}

TEST_F(CharmsMeterTest, ARiseTakesFiveSecondsABarAndTheMeterOpensTheInboxOrTheNotice)
{
    enterWithMVLOverlay(R"({"settings": {"charms": {"enabled": true}}})");
    openMachine("orchard01");
    const Held<CharmsMeterInGame> meter = CharmsMeterInGame::instance();
    seconds(0.2);
    meter->setFill(0.4f);
    // Solves the fill formula backwards for a target of 0.6: (0.45 / 0.0085) squared, divided by
    // 100, is about 28 percent.
    setPercent(std::pow((0.6f - 0.15f) / 0.0085f, 2.0f) / 100);
    meter->updateCharmMeter(false);
    seconds(0.5);
    // At five seconds for a whole bar, half a second adds 0.1 to the 0.4 set above. The full rise
    // of 0.2 takes one second, so it is over after 1.1.
    EXPECT_NEAR(fill(), 0.5f, 0.02f);
    seconds(0.6);
    EXPECT_NEAR(fill(), 0.6f, 1e-3);

    // Without a charm the meter explains itself; the touch stays off until the notice is up.
    waitFor("the machine", isIdle);
    // The player holds no charm here, so the click leads to the notice and not to the inbox. While
    // the collider is off, a second touch cannot ask for it again.
    meter->meterClicked();
    EXPECT_FALSE(meter->buttonCollider->isEnabled());
    waitFor("the notice", [] { return Dialog::currentTypeKey() == "charm_motd" && !Dialog::isAnimating(); });
    EXPECT_TRUE(meter->buttonCollider->isEnabled());
}

TEST_F(CharmsMeterTest, TheTopBarButtonTakesTurnsBetweenItsLogoAndWhatThePlayerCanDo)
{
    enterWithMVLOverlay(R"({"settings": {"charms": {"enabled": true}}})");
    const Ref<SceneObject> charms = OverlayTopMVL::instance()->sceneObject()->find("Middle/Charms");
    ASSERT_TRUE(charms);
    const Ref<CharmsOverlayButton> button = charms->component<CharmsOverlayButton>();
    ASSERT_TRUE(button);
    // The button shares its place with the special offer, which gives way.
    OverlayTopMVL::instance()->sceneObject()->find("Offer")->setActive(false);
    seconds(0.1);
    ASSERT_TRUE(button->sceneObject()->isActiveSelf());
    // Names the first part found active, or none, so a comparison tells which face the button
    // shows.
    const auto showing = [&] {
        for (const auto& [name, part] : {std::pair{"logo", button->charmsLogo}, {"earn", button->earnCharmsParent},
                 {"use", button->useCharmParent}, {"ends", button->endsInParent}}) {
            if (part->isActiveSelf())
                return std::string(name);
        }
        return std::string("none");
    };
    EXPECT_EQ(showing(), "logo");
    // Each turn lasts about 2 seconds. The extra tenth places this and the later checks just after
    // a change instead of right on it.
    seconds(2.1);
    EXPECT_EQ(showing(), "earn");
    // The charm arrives during a status turn. The logo comes next, and the status after it changes
    // from earn to use.
    Charm::find("vip_points_2x")->createInboxItem(true, 1, "");
    seconds(2);
    EXPECT_EQ(showing(), "logo");
    seconds(2);
    EXPECT_EQ(showing(), "use");

    // A charm that starts shows its time at once, and its status from the next turn.
    Charm::find("vip_points_2x")->activate();
    seconds(0.1);
    EXPECT_TRUE(button->activeElements->isActiveSelf());
    EXPECT_EQ(showing(), "use");
    // Four seconds are two turns, first the logo and then the status, which now tells when the
    // charm ends.
    seconds(4);
    EXPECT_EQ(showing(), "ends");
    screenshot("charms_button.png");
    // Ends the charm before its time. The time display goes at once, without waiting for the next
    // turn.
    Charm::activeCharm()->deactivate();
    seconds(0.1);
    EXPECT_FALSE(button->activeElements->isActiveSelf());
}

} // namespace
} // namespace casino
