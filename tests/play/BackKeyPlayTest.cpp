#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "dialogs/Dialog.h"
#include "features/races/Tournaments.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "lobby/MainLobby.h"
#include "platform/base/DataNode.h"
#include "platform/input/KeyCode.h"
#include "slots/display/SpinPanel.h"
#include "tests/support/GameTest.h"
#include "tests/support/TournamentStrip.h"

#include <functional>

namespace casino {

namespace {

/// What the player opens over the lobby or a machine, and how to tell that it stands in front.
struct Panel {
    std::string name;
    std::function<void(GameTest&)> open;
    std::function<bool()> isOpen;
};

bool isADialogShowing()
{
    return Dialog::isShowing() && !Dialog::isAnimating();
}

/// The back key closes the panel in front, and only that: the screen behind stays, and nothing opens in its place.
class BackKeyPlayTest : public GameTest {
public:
    void expectEachClosedByTheBackKey(const List<Panel>& panels, const std::function<bool()>& isBehind)
    {
        for (const Panel& panel : panels) {
            SCOPED_TRACE(panel.name);
            panel.open(*this);
            waitFor(panel.name + " to open", [&] { return panel.isOpen() && !Dialog::isAnimating(); }, 10);
            seconds(0.5);
            pressKey(KeyCode::Escape);
            seconds(1.5);
            EXPECT_FALSE(panel.isOpen()) << "The back key left it open.";
            EXPECT_FALSE(Dialog::isShowing()) << Dialog::currentTypeKey() << " opened in its place.";
            EXPECT_TRUE(isBehind()) << "The back key left the screen behind it.";
            closeDialogs();
        }
    }
};

TEST_F(BackKeyPlayTest, TheBackKeyClosesWhatTheLobbyOpensAndNoMore)
{
    startToLobby();
    closeDialogs();
    seconds(1);
    const List<Panel> panels = {
        {"the inbox", [](GameTest& test) { test.tap("Bar/Inbox"); }, isADialogShowing},
        {"the store", [](GameTest& test) { test.tap("Middle/Buy"); }, isADialogShowing},
        {"the settings", [](GameTest& test) { test.tap("Right/Settings"); }, isADialogShowing},
    };
    expectEachClosedByTheBackKey(panels, [] { return GameState::isMainLobby(); });
}

// The loading screen on the way from a machine stands in front of the lobby being made behind it: a back key pressed
// then asked "Leaving so soon?" of the lobby, which then stood over it when it came.
TEST_F(BackKeyPlayTest, TheBackKeyUnderTheLoadingScreenToTheLobbyAsksNothing)
{
    startToLobby();
    closeDialogs();
    openMachine("ani04");
    waitUntilIdle();
    GameState::pop();
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
    int pressesUnderTheLobby = 0;
    for (int step = 0; step < 100 && Loading::isLoading(); ++step) {
        pressesUnderTheLobby += static_cast<bool>(MainLobby::instance());
        pressKey(KeyCode::Escape);
        seconds(0.1);
    }
    ASSERT_FALSE(Loading::isLoading());
    EXPECT_GT(pressesUnderTheLobby, 0) << "No press came while the lobby stood under the loading screen.";
    seconds(1.5);
    EXPECT_TRUE(GameState::isMainLobby());
    EXPECT_FALSE(Dialog::isShowing()) << Dialog::currentTypeKey() << " opened over the lobby.";
}

TEST_F(BackKeyPlayTest, TheBackKeyClosesWhatAMachineOpensAndNoMore)
{
    server.overrideTables(DataNode::parse(tournamentTables()));
    startToLobby();
    closeDialogs();
    openMachine("ani04");
    // As the lobby's launch of a machine does in the experiment.
    Tournaments::getUpdatedInfo("ani04");
    waitFor("the strip", [] { return tournamentStrip() && tournamentStrip()->didFindUserMember; });
    const List<Panel> panels = {
        {"the pay table", [](GameTest& test) { test.tap("Bar/Paytable"); }, isADialogShowing},
        {"the tournament's rules", [](GameTest&) { tournamentStrip()->rulesClicked(); }, isADialogShowing},
        {"the autospin counts", [](GameTest& test) { test.tap("Normal/Bar/Auto/Auto Spin"); },
            [] { return SpinPanel::instance()->isAutoSpinPanelActive; }},
    };
    expectEachClosedByTheBackKey(panels, [] { return GameState::gameKey() == "ani04" && !MainLobby::instance(); });
}

} // namespace

} // namespace casino
