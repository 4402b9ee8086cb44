/*
 * Fills one machine card with a VIP level's name and gem, and with either the machine's lobby
 * picture or the coming-soon card. setGame is the entry point and keeps the game, because the
 * picture loads in a coroutine and imageLoaded needs the game again when that ends. If no texture
 * comes, the machine's name is shown in its place.
 */
#include "store/vip/VIPDialogGamePanel.h"

#include "core/collections/Dict.h"
#include "core/scene/SafeSet.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "media/assets/DisplayAsset.h"
#include "media/text/Localize.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotResourceMap.h"
#include "store/vip/VIPLevel.h"

namespace casino {

REGISTER_COMPONENT(VIPDialogGamePanel, RuxoCoroutineBehaviour);

void VIPDialogGamePanel::describe(Description<VIPDialogGamePanel>& type)
{
    type.field("nameLabel", &VIPDialogGamePanel::nameLabel)
        .field("vipSprite", &VIPDialogGamePanel::vipSprite)
        .field("gameImageRenderer", &VIPDialogGamePanel::gameImageRenderer)
        .field("gameNameLabel", &VIPDialogGamePanel::gameNameLabel)
        .field("gameParent", &VIPDialogGamePanel::gameParent)
        .field("comingSoonParent", &VIPDialogGamePanel::comingSoonParent);
}

void VIPDialogGamePanel::setGame(const Shared<LobbyGame>& value)
{
    game = value;
    if (!game) {
        // The game art is hidden only when there is a card to take its place.
        if (comingSoonParent) {
            SafeSet::sceneObjectActive(gameParent, false);
            comingSoonParent->setActive(true);
        }
        // This level is null when no row of the ladder matched the early-access number; showLevel
        // then leaves the label and gem as they are.
        showLevel(VIPLevel::earlyAccessMinLevel);
        return;
    }
    SafeSet::sceneObjectActive(gameParent, true);
    SafeSet::sceneObjectActive(comingSoonParent, false);
    // Hidden again on each call, since an earlier game whose picture failed to load may have left
    // it showing.
    SafeSet::componentSceneObjectActive(gameNameLabel, false);
    showLevel(game->vipLevel);
    if (!gameImageRenderer)
        return;
    // Black until the picture arrives, so that no other machine's picture shows meanwhile.
    gameImageRenderer->setMaterial(makeShared<Material>(LobbyOptionButtonActive::optionShader()));
    gameImageRenderer->material()->setColor(Color::black());
    const std::string path = SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, "");
    RoutineRunner::instance()->StartCoroutine(DisplayAsset::loadTextureFromBundle(path,
        {this, &VIPDialogGamePanel::imageLoaded}, Dict::create(D::IMAGE_TRANSFORM, gameImageRenderer->transform())));
}

void VIPDialogGamePanel::showLevel(const Shared<VIPLevel>& level)
{
    if (!level)
        return;
    SafeSet::labelText(nameLabel, Localize::toUpper(level->name));
    // The level number picks the sprite by name, so level 3 asks for "VIP Games Gem Inset 3".
    if (vipSprite)
        vipSprite->setSpriteName(formatText("VIP Games Gem Inset {0}", level->levelNumber));
}

void VIPDialogGamePanel::imageLoaded(Shared<Texture> texture, Shared<Dict>)
{
    // The load ends some time after setGame returned, and by then a later setGame may have cleared
    // the game.
    if (!gameImageRenderer || !game)
        return;
    if (texture) {
        gameImageRenderer->material()->setMainTexture(texture);
        gameImageRenderer->material()->setColor(Color::white());
    } else {
        SafeSet::labelText(gameNameLabel, game->name);
        SafeSet::componentSceneObjectActive(gameNameLabel, true);
    }
}

} // namespace casino
