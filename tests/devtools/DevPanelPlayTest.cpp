/*
 * Tests the panel itself: how it opens and closes, which input it keeps from the game beneath, how
 * its layout follows the screen's density, and that its pages draw in the lobby and in a machine.
 * DevGUI holds whether the panel is active, DevGUIMenu holds the tree and the current page, and
 * Gui::shownControls tells what the last pass drew. A press takes effect as a pass draws, so most
 * checks come after one or more frames.
 */
#include "app/GameState.h"
#include "core/collections/Dict.h"
#include "core/data/Data.h"
#include "devtools/DevGUI.h"
#include "devtools/DevGUIMenu.h"
#include "devtools/DevGUIMenuAudio.h"
#include "devtools/DevGUIMenuMain.h"
#include "dialogs/Dialog.h"
#include "dialogs/GenericDialog.h"
#include "lobby/MainLobby.h"
#include "platform/gui/Gui.h"
#include "platform/input/RawInput.h"
#include "platform/render/Screen.h"
#include "tests/devtools/DevPanelTest.h"

namespace casino {

namespace {

// Adds the node before its children, depth first, so the main page comes first in the list. The
// list is added to and not cleared.
void collect(const Shared<DevGUIMenu>& node, List<Shared<DevGUIMenu>>& all)
{
    all.push_back(node);
    for (const Shared<DevGUIMenu>& child : node->children)
        collect(child, all);
}

class DevPanelPlayTest : public DevPanelTest {
public:
    /// Shows every page of the tree that may be shown here, for a few frames each.
    void drawEveryPage(const std::string& where)
    {
        List<Shared<DevGUIMenu>> all;
        collect(DevGUIMenu::mainMenu, all);
        int drawn = 0;
        for (const Shared<DevGUIMenu>& page : all) {
            // Which pages may be shown depends on where the game is, so the lobby and a machine
            // give different sets.
            if (!page->shouldBeShown())
                continue;
            if (!DevGUI::isActive())
                DevGUI::setIsActive(true);
            DevGUIMenu::setMenu(page);
            frames(3);
            // The panel may replace a page that does not belong here, so the page has to be still
            // current after three frames.
            EXPECT_EQ(DevGUIMenu::currentMenu.get(), page.get()) << page->name << " in " << where;
            screenshot("devpanel/" + where + "_" + page->name + ".png");
            ++drawn;
        }
        // More than one page must have been drawn; otherwise a tree with nothing but its main page
        // would pass.
        EXPECT_GT(drawn, 1) << where;
        DevGUI::setIsActive(false);
        frames();
    }
};

TEST_F(DevPanelPlayTest, ThreeFingersOpenAndCloseThePanelWhichReopensOnItsLastPage)
{
    startToLobby();
    ASSERT_TRUE(DevGUIMenu::mainMenu);
    EXPECT_FALSE(DevGUI::isActive());

    // Fingers that stay down do not toggle it again.
    for (int finger = 0; finger < 3; ++finger)
        RawInput::injectTouchDown({300.0f + finger * 100, 300}, finger);
    frames();
    EXPECT_TRUE(DevGUI::isActive());
    // The fingers are still down for these ten frames; a panel that toggled on held touches would
    // close again.
    frames(10);
    EXPECT_TRUE(DevGUI::isActive());
    for (int finger = 0; finger < 3; ++finger)
        RawInput::injectTouchUp({300.0f + finger * 100, 300}, finger);
    frames(2);
    EXPECT_TRUE(DevGUI::isActive());
    EXPECT_TRUE(showsControl("Main"));
    EXPECT_TRUE(showsControl("X"));
    screenshot("devpanel/lobby_open.png");

    tapControl("Audio");
    frames();
    EXPECT_TRUE(DevGUIMenu::currentMenu.is<DevGUIMenuAudio>());
    EXPECT_TRUE(showsControl("Log All Audio"));

    touchWithThreeFingers();
    EXPECT_FALSE(DevGUI::isActive());
    pressKey(KeyCode::F12);
    EXPECT_TRUE(DevGUI::isActive());
    EXPECT_TRUE(DevGUIMenu::currentMenu.is<DevGUIMenuAudio>()) << "It reopens on the last page.";
    tapControl("X");
    EXPECT_FALSE(DevGUI::isActive());
}

TEST_F(DevPanelPlayTest, ThePassThatTakesAPressDrawsTheWholePanelAndTheNextShowsThePressedPage)
{
    startToLobby();
    pressKey(KeyCode::F12);
    frames();
    ASSERT_TRUE(showsControl("Tools"));
    // A copy, because the next pass makes a new list, while the iterator and the count below
    // belong to this one.
    const List<Gui::ShownControl> mainPage = Gui::shownControls();
    const auto audio = std::ranges::find(mainPage, std::string("Audio"), &Gui::ShownControl::text);
    ASSERT_NE(audio, mainPage.end());

    // The frame of the release is what the window shows while the next page is first drawn.
    tapAt(audio->screenPoint);
    EXPECT_EQ(Gui::shownControls().count(), mainPage.count()) << "The pass of the press cut the panel short.";
    EXPECT_TRUE(showsControl("Tools"));

    frames();
    EXPECT_TRUE(DevGUIMenu::currentMenu.is<DevGUIMenuAudio>());
    EXPECT_TRUE(showsControl("Log All Audio"));
    EXPECT_TRUE(showsControl("Tools"));
}

TEST_F(DevPanelPlayTest, WithoutDebugModeNothingOpensThePanel)
{
    // Takes back what the fixture's constructor set, and does so before the start, so that the
    // game comes up without debug mode.
    Data::isDebugModeForced = false;
    startToLobby();
    touchWithThreeFingers();
    pressKey(KeyCode::F12);
    EXPECT_FALSE(DevGUI::isActive());
}

TEST_F(DevPanelPlayTest, WhileOpenTheLobbyIgnoresBackAndTouchesUnderThePanelReachNothing)
{
    startToLobby();
    pressKey(KeyCode::F12);
    ASSERT_TRUE(DevGUI::isActive());
    pressKey(KeyCode::Escape);
    frames(10);
    EXPECT_FALSE(Dialog::isShowing()) << "The back key asks nothing while the panel is open.";
    // The button has to exist first, so that the next check fails to tap it because of the panel
    // and not because it is missing.
    ASSERT_TRUE(find("Bar/Inbox"));
    EXPECT_FALSE(canTap(find("Bar/Inbox"))) << "The panel covers the lobby.";
}

TEST_F(DevPanelPlayTest, ATapOnThePanelOverADialogIsThePanelsAlone)
{
    startToLobby();
    GenericDialog::showDialog(Dict::create(D::TITLE, "Under the panel", D::OPTION2, "two"));
    // Waits for the animation too, so that the buttons have come to rest before their screen
    // points are used.
    waitFor("the dialog", [] { return Dialog::isShowing() && !Dialog::isAnimating(); });
    const Ref<SceneObject> close = Dialog::current()->sceneObject()->find("Sizer/Close");
    const Ref<SceneObject> option = find("Option 1");
    ASSERT_TRUE(close && option);

    pressKey(KeyCode::F12);
    ASSERT_TRUE(DevGUI::isActive());
    EXPECT_FALSE(canTap(close));
    EXPECT_FALSE(canTap(option));
    // Over the window, on its controls and between them: the page's own buttons lie over the dialog's.
    tapAt(screenPointOf(close));
    tapAt(screenPointOf(option));
    tapControl("Player");
    frames(10);
    EXPECT_TRUE(Dialog::isShowing()) << "A tap on the panel closed the dialog under it.";
    EXPECT_EQ(DevGUIMenu::currentMenu->name, "Player");

    pressKey(KeyCode::F12);
    // The same button works once the panel is gone, which shows that the panel alone had blocked
    // it.
    tap(close);
    waitFor("the dialog to close", [] { return !Dialog::isShowing() && !Dialog::isAnimating(); });
}

TEST_F(DevPanelPlayTest, AScreenOfMoreThan200DotsToTheInchGetsTheLargeLayout)
{
    // The density is static and outlives the test, so it is put back at the end.
    const float dpi = Screen::dpi();
    Screen::setDpi(200);
    startToLobby();
    EXPECT_FALSE(DevGUIMenu::isHiRes) << "200 exactly is the normal layout.";
    Screen::setDpi(320);
    // The layout is chosen as the pages are built, so they are built again for the new density:
    // 200 gave the normal layout, 320 gives the large one.
    DevGUIMenu::populateAll();
    EXPECT_TRUE(DevGUIMenu::isHiRes);
    openPage({"Tools"});
    EXPECT_TRUE(showsControl("Animation Speed"));
    screenshot("devpanel/hires_tools.png");
    Screen::setDpi(dpi);
}

TEST_F(DevPanelPlayTest, EveryPageDrawsInTheLobbyAndInAMachine)
{
    startToLobby();
    drawEveryPage("lobby");
    openMachine("nile01");
    touchWithThreeFingers();
    EXPECT_TRUE(DevGUI::isActive()) << "Three fingers open it in a machine too.";
    touchWithThreeFingers();
    EXPECT_FALSE(DevGUI::isActive());
    drawEveryPage("nile01");

    DevGUI::setIsActive(true);
    // Leaves a page that is not for the lobby as the current one; if there are several, the last
    // one wins.
    for (const Shared<DevGUIMenu>& page : DevGUIMenu::mainMenu->children) {
        if (!page->isInLobby)
            DevGUIMenu::setMenu(page);
    }
    frames(2);
    ASSERT_FALSE(DevGUIMenu::currentMenu->isInLobby);
    // Closed on the game-only page and opened again in the lobby, the panel would come back to
    // that page, its last, if it did not fall back to the main page.
    DevGUI::setIsActive(false);
    returnToLobby();
    DevGUI::setIsActive(true);
    frames(3);
    EXPECT_EQ(DevGUIMenu::currentMenu.get(), DevGUIMenu::mainMenu.get()) << "A game-only page gives way in the lobby.";
}

} // namespace
} // namespace casino
