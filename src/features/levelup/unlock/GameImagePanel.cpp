/*
 * Shows a machine's picture, which arrives some time after it is asked for. showGame blackens the
 * image, hides the name and starts the load, which ends in textureLoaded. That either puts the
 * picture on and turns the colour white, or shows the game's name and calls pictureMissing.
 * Derived panels call showGame from their own initPage.
 */
#include "features/levelup/unlock/GameImagePanel.h"

#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "media/assets/DisplayAsset.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/render/Texture.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/data/SlotResourceMap.h"

namespace casino {

REGISTER_COMPONENT(GameImagePanel, RuxoCoroutineBehaviour);

void GameImagePanel::describe(Description<GameImagePanel>& type)
{
    type.field("image", &GameImagePanel::image)
        .field("gameNameLabel", &GameImagePanel::gameNameLabel)
        .field("unlockLevel", &GameImagePanel::unlockLevel);
}

bool GameImagePanel::showGame(const Shared<LobbyGame>& shownGame)
{
    game = shownGame;
    // Each call makes a new material, so the colour and texture set on it are not shared with
    // another panel.
    const auto material = makeShared<Material>(LobbyOptionButtonActive::optionShader());
    material->setColor(Color::black());
    image->setMaterial(material);
    SafeSet::componentSceneObjectActive(gameNameLabel, false);
    // Without a game the image stays black, the name stays hidden and no load starts.
    if (!game)
        return false;
    const std::string folder = game->groupInfo ? game->groupInfo->keyName : "";
    StartCoroutine(DisplayAsset::loadTextureFromBundle(SlotResourceMap::getLobbyImagePath(folder, game->keyName),
        {this, &GameImagePanel::textureLoaded}, Dict::create(D::IMAGE_TRANSFORM, image->transform())));
    if (unlockLevel)
        unlockLevel->setText(std::to_string(game->unlockLevel()));
    return true;
}

void GameImagePanel::textureLoaded(Shared<Texture> tex, Shared<Dict>)
{
    if (tex) {
        image->material()->setMainTexture(tex);
        image->material()->setColor(Color::white());
        return;
    }
    SafeSet::labelText(gameNameLabel, game ? game->name : "");
    SafeSet::componentSceneObjectActive(gameNameLabel, true);
    pictureMissing();
}

void GameImagePanel::pictureMissing()
{
    logWarning("SelectGameUnlockPanel -- could not find texure");
}

} // namespace casino
