/*
 * Presents the new level in two stages. init fills in the benefits, picks a machine and puts the
 * info box and game icon in their starting poses, all while the dialog is still fading in.
 * onFadeInComplete then starts the tweens that bring both to rest. The two stages are linked by
 * infoBoxY, which remembers where the box belongs, and by the active state of gameIconParent,
 * which decides whether anything moves at all.
 */
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "core/text/CommonText.h"
#include "dialogs/Dialog.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "media/assets/DisplayAsset.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Axes.h"
#include "platform/tween/Tween.h"
#include "slots/data/SlotResourceMap.h"
#include "store/vip/VIPLevel.h"
#include "store/vip/VIPLevelUpDialog.h"
#include "store/vip/VIPNewIcon.h"

namespace casino {

REGISTER_COMPONENT(VIPLevelUpDialogJXT, VIPLevelUpDialog);

void VIPLevelUpDialogJXT::describe(Description<VIPLevelUpDialogJXT>& type)
{
    type.field("coinsOnPurchases", &VIPLevelUpDialogJXT::coinsOnPurchases)
        .field("dailyBonusCoins", &VIPLevelUpDialogJXT::dailyBonusCoins)
        .field("coinsFromGifts", &VIPLevelUpDialogJXT::coinsFromGifts)
        .field("coinsGifted", &VIPLevelUpDialogJXT::coinsGifted)
        .field("newLevelText", &VIPLevelUpDialogJXT::newLevelText)
        .field("gameIconParent", &VIPLevelUpDialogJXT::gameIconParent)
        .field("comingSoonLabel", &VIPLevelUpDialogJXT::comingSoonLabel)
        .field("earlyAccessHeader", &VIPLevelUpDialogJXT::earlyAccessHeader)
        .field("infoBoxParent", &VIPLevelUpDialogJXT::infoBoxParent)
        .field("leftGem", &VIPLevelUpDialogJXT::leftGem)
        .field("rightGem", &VIPLevelUpDialogJXT::rightGem)
        .field("gameImageRenderer", &VIPLevelUpDialogJXT::gameImageRenderer)
        .field("backgroundRenderer", &VIPLevelUpDialogJXT::backgroundRenderer)
        .method("visitButtonClicked", &VIPLevelUpDialogJXT::visitButtonClicked)
        .method("startAnimation", &VIPLevelUpDialogJXT::startAnimation);
}

void VIPLevelUpDialogJXT::init()
{
    VIPLevelUpDialog::init();
    // The base init has already asked for the dialog to close, and everything below reads the
    // level.
    if (!level)
        return;
    countView();
    const auto percent = [](int value) { return Localize::text("{0}_percent", CommonText::formatNumber(value)); };
    SafeSet::labelText(coinsOnPurchases, percent(level->purchaseBonusPct));
    SafeSet::labelText(dailyBonusCoins, percent(level->dailyBonusPct));
    SafeSet::labelText(coinsFromGifts, percent(level->receiveGiftBonusPct));
    SafeSet::labelText(coinsGifted, percent(level->sendGiftBonusPct));
    SafeSet::vipIconLevel(leftGem, level);
    SafeSet::vipIconLevel(rightGem, level);
    SafeSet::labelText(newLevelText, Localize::text("vip_level_up_subtitle_{0}", level->name));
    // Index 0 is BACKGROUND_PATH, the one texture that showDialog requests.
    downloadedTextureToRenderer(backgroundRenderer, 0);
    showGame();
    Audio::play("LevelUpStart");
}

// Picks the machine to show and prepares the starting poses. The early-access machine wins at its
// own level; otherwise the first of the level's games with an active lobby option is taken, in the
// order the server listed them.
void VIPLevelUpDialogJXT::showGame()
{
    const bool isEarlyAccessLevel = level == VIPLevel::earlyAccessMinLevel;
    Shared<LobbyGame> game;
    // Without an early-access game, that level falls through to its ordinary games like any other.
    if (isEarlyAccessLevel && LobbyGame::vipEarlyAccessGame) {
        game = LobbyGame::vipEarlyAccessGame;
    } else {
        for (const Ref<LobbyGame>& candidate : level->games) {
            if (candidate && LobbyOption::activeGameOption(Shared<LobbyGame>(candidate))) {
                game = Shared<LobbyGame>(candidate);
                break;
            }
        }
    }
    SafeSet::sceneObjectActive(earlyAccessHeader, isEarlyAccessLevel);
    SafeSet::sceneObjectActive(comingSoonLabel, !game);
    if (game) {
        DisplayAsset::loadTextureToRenderer(
            gameImageRenderer, SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, ""));
    } else if (isEarlyAccessLevel) {
        // An early-access level with no machine keeps its icon as a black picture under the
        // coming-soon label, so the animation still plays. Any other level without a machine hides
        // the icon, and with it the animation.
        if (gameImageRenderer) {
            gameImageRenderer->setMaterial(makeShared<Material>(LobbyOptionButtonActive::optionShader()));
            gameImageRenderer->material()->setColor(Color::black());
        }
    } else {
        SafeSet::sceneObjectActive(gameIconParent, false);
    }

    // Only the game's pop-up slides the box back, so without it the box stays where the template has it.
    const bool willAnimate = gameIconParent && gameIconParent->isActiveSelf();
    if (infoBoxParent) {
        // Saved before the box is moved, because startAnimation uses it as the target. Reading it
        // afterwards would give INFO_BOX_ANIM_START_Y and the box would never slide back.
        infoBoxY = infoBoxParent->transform()->localPosition().y;
        if (willAnimate)
            CommonTransform::setY(infoBoxParent->transform(), INFO_BOX_ANIM_START_Y);
    }
    if (willAnimate)
        gameIconParent->transform()->setLocalScale(
            {GAME_ICON_START_SCALE, GAME_ICON_START_SCALE, GAME_ICON_START_SCALE});
}

void VIPLevelUpDialogJXT::onFadeInComplete()
{
    VIPLevelUpDialog::onFadeInComplete();
    // The same test as willAnimate in showGame. The two must agree, or a box that was moved away
    // would stay there and the icon would remain at a hundredth of its size.
    if (level && gameIconParent && gameIconParent->isActiveSelf())
        startAnimation();
}

void VIPLevelUpDialogJXT::startAnimation()
{
    Audio::play("minimenuopen0");
    // A local move, since infoBoxY was read from the local position.
    if (infoBoxParent)
        Tween::moveTo(
            infoBoxParent, Axes::y(infoBoxY), {.time = INFO_BOX_SLIDE_TIME, .ease = Ease::InOutQuad, .local = true});
    // The delay equals the box's slide time, so the box moves from 0 to 1 second, the icon grows
    // from 1 to 2, and the highlight sound starts with the icon. Changing INFO_BOX_SLIDE_TIME
    // shifts all three together.
    if (gameIconParent)
        Tween::scaleTo(gameIconParent, Axes(1, 1, 1),
            {.time = GAME_ICON_SCALE_TIME, .delay = INFO_BOX_SLIDE_TIME, .ease = Ease::OutElastic});
    Audio::playWithDelay("LevelUpHighlight1", INFO_BOX_SLIDE_TIME);
}

void VIPLevelUpDialogJXT::visitButtonClicked()
{
    Dialog::close(this);
    LobbyLoader::returnToVIPFromDialog(false);
}

} // namespace casino
