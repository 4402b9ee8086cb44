#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/data/Data.h"
#include "lobby/data/LobbyGame.h"
#include "platform/base/DataNode.h"
#include "platform/render/Screen.h"
#include "tests/support/GameTest.h"
#include "tests/support/PrintedOnScreen.h"

namespace casino {

namespace {

constexpr const char* defaultStage = "Display/Stage";
constexpr const char* themedStage = "Display/Background/Themed/Stage";

/// The game-server address that a debug build writes on the loading screen for its testers.
class LoadingStageLabelTest : public GameTest {
public:
    void TearDown() override
    {
        Data::isDebugModeForced = false;
        Screen::setSize(Screen::defaultSize);
        GameTest::TearDown();
    }

    /// The label at that path of the loading screen, when it shows.
    static Ref<SceneObject> stage(const std::string& path)
    {
        const Ref<SceneObject> label = Loading::instance()->sceneObject()->find(path);
        return label && label->isActive() ? label : nullptr;
    }

    static void expectAddressIn(const std::string& shown, const std::string& hidden, const std::string& when)
    {
        ASSERT_TRUE(stage(shown)) << when;
        EXPECT_EQ(stage(shown)->component<RichText>()->text(), Data::serverUrl) << when;
        EXPECT_FALSE(stage(hidden)) << when;
    }

    /// Whole on the screen, in its top left corner, whatever the screen's shape.
    void expectInTheCorner(const std::string& path)
    {
        for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}, PixelSize{800, 720}}) {
            Screen::setSize(size);
            // On a screen narrower than 4:3 the cameras shrink their sheets in the frame after the change, and what
            // is anchored to the screen follows in the frame after that.
            frames(4);
            const Bounds printed = printedOnScreen(stage(path));
            const std::string shape = std::to_string(size.width) + "x" + std::to_string(size.height);
            EXPECT_GE(printed.min().x, 0) << shape;
            EXPECT_LE(printed.max().y, size.height) << shape;
            EXPECT_LT(printed.min().x, size.width * 0.1f) << shape;
            EXPECT_GT(printed.min().y, size.height * 0.9f) << shape;
            EXPECT_LT(printed.max().x, size.width * 0.6f) << shape;
        }
        Screen::setSize(Screen::defaultSize);
        frames(2);
    }
};

TEST_F(LoadingStageLabelTest, APlayersBuildShowsNoServerAddress)
{
    launch();
    bool isAddressShown = false;
    waitFor("the login screen", [&] {
        isAddressShown = isAddressShown || (Loading::instance() && (stage(defaultStage) || stage(themedStage)));
        return isShown("Login Panel/Guest") && !Loading::isLoading();
    });
    EXPECT_FALSE(isAddressShown);
}

// The address goes with the artwork shown: the themed one in the lobby's screens when a theme is on, the plain one on
// the way into a machine.
TEST_F(LoadingStageLabelTest, ADebugBuildShowsTheAddressOnceInTheCornerOfTheArtworkShown)
{
    Data::isDebugModeForced = true;
    launch();
    waitFor("the address", [] { return Loading::instance() && stage(defaultStage); });
    expectAddressIn(defaultStage, themedStage, "starting");
    screenshot("loading_debug.png");
    expectInTheCorner(defaultStage);
    reachLobby();

    server.overrideTables(DataNode::parse(R"({"live_data": {"LOADING_SCREEN_THEME": "winter"}})"));
    restart();
    openMachine("ani04");
    GameState::pop();
    Loading::show(Loading::LoadingTransactionTarget::LOBBY);
    Glb::loadLobby();
    frames(2);
    expectAddressIn(themedStage, defaultStage, "back to the lobby under a theme");
    screenshot("loading_themed_debug.png");
    expectInTheCorner(themedStage);
    reachLobby();

    GameState::pushGame(LobbyGame::find("ani04"));
    Loading::show(Loading::LoadingTransactionTarget::GAME);
    Glb::loadGame();
    frames(2);
    expectAddressIn(defaultStage, themedStage, "into a machine after the theme");
    waitUntilIdle();
}

} // namespace

} // namespace casino
