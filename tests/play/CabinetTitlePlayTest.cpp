#include "lobby/data/LobbyGame.h"
#include "platform/base/Files.h"
#include "platform/render/Image.h"
#include "platform/render/Screen.h"
#include "platform/storage/Resources.h"
#include "tests/support/GameTest.h"
#include "tests/support/ScreenRows.h"

namespace casino {

namespace {

class CabinetTitlePlayTest : public GameTest {};

} // namespace

// Whatever brings the top bar's jackpot panel to a machine, a record of its own or a room's shared jackpot, the
// cabinet's title stands below the panel, on a wide screen and a squarer one.
TEST_F(CabinetTitlePlayTest, EveryJackpotMachineShowsItsTitleBelowTheJackpotPanel)
{
    startToLobby();
    List<std::string> progressive;
    for (const std::string& key : Files::folderNames(Files::joinPath(Resources::folder(), "machines"))) {
        if (const Shared<LobbyGame> game = LobbyGame::find(key); game && game->isProgressive)
            progressive.push_back(key);
    }
    ASSERT_GE(progressive.count(), 2) << "a machine with a record of jackpots and one with the room's";

    for (const std::string& key : progressive) {
        SCOPED_TRACE(key);
        openMachine(key);
        waitUntilIdle();
        for (const PixelSize size : {PixelSize{1280, 720}, PixelSize{1024, 768}}) {
            Screen::setSize(size);
            frames(3);
            screenshot(key + "_title_" + std::to_string(size.width) + ".png");
            const Ref<SceneObject> bar = find("Jackpot/Well");
            const Ref<SceneObject> title = find("Frame/Title");
            ASSERT_TRUE(bar && bar->isActive() && title);
            const Span barRows = screenRowsOf(bar);
            const Span titleRows = screenRowsOf(title);
            ASSERT_FALSE(barRows.empty() || titleRows.empty());
            EXPECT_LE(titleRows.high, barRows.low) << "at " << size.width << " by " << size.height;
        }
        Screen::setSize({1280, 720});
        returnToLobby();
    }
}

} // namespace casino
