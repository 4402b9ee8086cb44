/*
 * Plays the Gifts page of the developer panel in a running game, and draws the identities page in
 * a bare scene where nobody has logged in. The gift tests share the static fields of
 * DevGUIMenuFakeGifts, which the page edits and which decide whether Send Gift is shown. The first
 * test goes the full way from typed text to a new item in the inbox, the second sets the fields
 * directly and redraws.
 */
#include "app/player/SlotsPlayer.h"
#include "devtools/DevGUIMenuIdentities.h"
#include "dialogs/Dialog.h"
#include "features/inbox/InboxItem.h"
#include "platform/gui/Gui.h"
#include "platform/gui/GuiView.h"
#include "services/identity/SocialMember.h"
#include "tests/devtools/DevPanelTest.h"

#include <algorithm>

namespace casino {

namespace {

class DevIdentityPagesPlayTest : public DevPanelTest {
public:
    ~DevIdentityPagesPlayTest() override
    {
        // Static fields outlive the fixture, so what one test typed would still stand in the next
        // one of the same run.
        DevGUIMenuFakeGifts::fakeGiftQid.clear();
        DevGUIMenuFakeGifts::fakeGiftDesignator.clear();
        DevGUIMenuFakeGifts::fakeGiftBonusGame.clear();
    }
};

TEST_F(DevIdentityPagesPlayTest, AFakeGiftReachesThePlayersOwnInbox)
{
    startToLobby();
    openMachine("orchard01");
    openPage({"Gifts"});
    typeInto("qid", "  " + SlotsPlayer::instance()->socialMember->qId + "  ");
    EXPECT_EQ(DevGUIMenuFakeGifts::fakeGiftQid, SlotsPlayer::instance()->socialMember->qId) << "The blanks go.";
    // Just the qid is filled in so far, which is not enough; Use CurrentGame then fills the other
    // two fields from the open machine.
    EXPECT_FALSE(showsControl("Send Gift"));
    tapControl("Use CurrentGame");
    EXPECT_EQ(DevGUIMenuFakeGifts::fakeGiftDesignator, "orchard01");
    ASSERT_FALSE(DevGUIMenuFakeGifts::fakeGiftBonusGame.empty()) << "Its free spins may be gifted.";

    // Compared as a difference, since the inbox may already hold items.
    const int before = InboxItem::all.count();
    tapControl("Send Gift");
    EXPECT_FALSE(DevGUIMenuFakeGifts::fakeGiftQid.empty());
    waitFor("the dialog", [] { return Dialog::isShowing(); });
    EXPECT_TRUE(showsText("The Fake Free Spin has been sent, unless you screwed up the parameters."));
    exchangeBatch();
    frames(5);
    EXPECT_EQ(InboxItem::all.count(), before + 1);
    EXPECT_TRUE(server.received("refusal").empty());
}

TEST_F(DevIdentityPagesPlayTest, ANumberThatIsNoPositiveIdHidesTheSendButton)
{
    startToLobby();
    // With these two filled in, the id alone decides about the button, as the 12 at the end
    // confirms.
    DevGUIMenuFakeGifts::fakeGiftDesignator = "orchard01";
    DevGUIMenuFakeGifts::fakeGiftBonusGame = "orchard01_freespin";
    openPage({"Gifts"});
    for (const char* id : {"-4", "0", "abc"}) {
        DevGUIMenuFakeGifts::fakeGiftQid = id;
        frames();
        EXPECT_FALSE(showsControl("Send Gift")) << id;
    }
    DevGUIMenuFakeGifts::fakeGiftQid = "12";
    frames();
    EXPECT_TRUE(showsControl("Send Gift"));
}

/// Draws the identities page where nobody has logged in.
class IdentitiesView : public Component, public GuiView {
public:
    void onGui() override
    {
        // The named window lives until onGui returns, so the page is drawn within its lifetime.
        Rect area{0, 0, 800, 600};
        const Gui::Window window(3, area, "Identities");
        page.draw();
    }

    struct Page : DevGUIMenuIdentities {
        void draw() { drawGuts(); }
    } page;
};

using DevIdentitiesBeforeLoginTest = SceneTest;

TEST_F(DevIdentitiesBeforeLoginTest, ShowsEmptyValuesBeforeLogin)
{
    spawn<IdentitiesView>();
    frames(2);
    EXPECT_TRUE(std::ranges::any_of(
        Gui::shownControls(), [](const Gui::ShownControl& control) { return control.text == "SNID: Anonymous"; }));
    EXPECT_TRUE(std::ranges::any_of(
        Gui::shownControls(), [](const Gui::ShownControl& control) { return control.text == "Session Token: "; }));
}

} // namespace
} // namespace casino
