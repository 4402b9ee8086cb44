#include "app/player/SlotsPlayer.h"
#include "core/scene/CommonSceneObject.h"
#include "features/campaigns/CampaignDirector.h"
#include "features/campaigns/VOZCampaign.h"
#include "features/campaigns/VOZLobby.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOption1X1Container.h"
#include "lobby/options/LobbyOptionButtonComingSoon.h"
#include "lobby/options/LobbyOptionButtonVOZ.h"
#include "lobby/options/LobbyOptionButtonVOZGame.h"
#include "lobby/options/LobbyOptionParticleMode.h"
#include "platform/scene/SceneObject.h"
#include "platform/text/RichText.h"
#include "tests/support/GameTest.h"

namespace casino {

namespace {

class LobbyTileKindsTest : public GameTest {
public:
    /// The tiles that the container holds, top first.
    static List<Ref<LobbyOptionButton>> slotsOf(const Ref<SceneObject>& container)
    {
        List<Ref<LobbyOptionButton>> slots;
        for (const Ref<LobbyOptionButton>& button : container->componentsInChildren<LobbyOptionButton>()) {
            if (button->sceneObject()->transform()->parent() == container->transform())
                slots.push_back(button);
        }
        return slots;
    }

    Ref<SceneObject> spawnTemplate(const std::string& path) { return spawnJson(R"({"extends": ")" + path + R"("})"); }

    static Shared<LobbyOption> optionOf(LobbyOption::Type type, const std::string& gameKey = {})
    {
        auto option = makeShared<LobbyOption>();
        option->type = type;
        option->game = gameKey.empty() ? nullptr : LobbyGame::find(gameKey);
        return option;
    }
};

TEST_F(LobbyTileKindsTest, ThePortalIgnoresTapsWithoutACampaignAndShowsItsJackpot)
{
    startToLobby();
    const Ref<SceneObject> tile = spawnTemplate("lobby/voz_portal");
    const Ref<LobbyOptionButtonVOZ> portal = tile->component<LobbyOptionButtonVOZ>();
    auto option = optionOf(LobbyOption::Type::ACTION);
    option->action = "voz_lobby";
    portal->setup(option);
    EXPECT_EQ(LobbyOptionButtonVOZ::instance().get(), portal.get());
    EXPECT_FALSE(portal->lockElements->isActiveSelf()) << "No campaign, no lock.";
    EXPECT_EQ(portal->jackpotLabel->text(), "0");
    portal->OnClick();
    EXPECT_EQ(option->button.get(), portal.get());
    screenshot("lobby/voz_portal.png");
}

TEST_F(LobbyTileKindsTest, AThemedMachineWaitsForTheIntroAndShowsItsLock)
{
    startToLobby();
    const Ref<SceneObject> tile = spawnTemplate("lobby/voz_game");
    const Ref<LobbyOptionButtonVOZGame> button = tile->component<LobbyOptionButtonVOZGame>();
    const std::string key = LobbyGame::getAll().back()->keyName;
    LobbyGame::find(key)->isUnlocked = false;
    button->setup(optionOf(LobbyOption::Type::GAME, key));
    EXPECT_TRUE(button->lockElements->isActiveSelf());
    EXPECT_FALSE(button->finishedBox->isActiveSelf());
    VOZLobby::didFinishIntro = false;
    button->OnClick();
    frames(2);
    EXPECT_TRUE(isShown("Lobby Main Panel")) << "Before the intro a tap does nothing.";
}

TEST_F(LobbyTileKindsTest, TheContainerRemakesOnlyASlotWhoseKindChanges)
{
    startToLobby();
    const std::string key = LobbyGame::getAll().front()->keyName;
    const Ref<SceneObject> object = spawnTemplate("lobby/mvl/container_1x1");
    const Ref<LobbyOption1X1Container> container = object->component<LobbyOption1X1Container>();
    container->setup({optionOf(LobbyOption::Type::GAME, key), optionOf(LobbyOption::Type::COMING_SOON)});
    frames(1);
    const auto buttons = slotsOf(object);
    ASSERT_EQ(buttons.count(), 2);
    const Ref<SceneObject> top = buttons[0]->sceneObject();
    EXPECT_TRUE(buttons[1]->sceneObject()->component<LobbyOptionButtonComingSoon>());
    EXPECT_FLOAT_EQ(buttons[1]->sceneObject()->transform()->localPosition().y, LobbyOption1X1Container::SPACING_Y);

    container->setup({optionOf(LobbyOption::Type::GAME, key), optionOf(LobbyOption::Type::GAME, key)});
    frames(1);
    const auto remade = slotsOf(object);

    ASSERT_EQ(remade.count(), 2);
    EXPECT_EQ(remade[0]->sceneObject().get(), top.get()) << "The top slot is kept.";
    EXPECT_FALSE(remade[1]->sceneObject()->component<LobbyOptionButtonComingSoon>());
    screenshot("lobby/container_1x1.png");
}

TEST_F(LobbyTileKindsTest, TheSparkleTakesItsNormalLookOutsideTheComebackEvent)
{
    startToLobby();
    const Ref<SceneObject> sparkle = spawnTemplate("lobby/press_sparkle");
    EXPECT_TRUE(CommonSceneObject::findChild(sparkle, "Normal")->isActiveSelf());
}

} // namespace

} // namespace casino
