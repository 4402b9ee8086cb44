/*
 * Plays a star and two sounds for a new level, then pays the reward in view of the player. A
 * collect click hides the buttons and starts a coroutine that flies a coin across, collects, rolls
 * the wallet label up to the new balance and closes the dialog. In passive mode the credits meter
 * stays hidden and a click goes straight to closing.
 */
#include "features/levelup/LevelUpDialogMVL.h"

#include "app/player/SlotsPlayer.h"
#include "core/data/PlayerResource.h"
#include "dialogs/Dialog.h"
#include "media/audio/Audio.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/WidgetExt.h"
#include "ui/effects/coins/CoinScript.h"

namespace casino {

REGISTER_COMPONENT(LevelUpDialogMVL, LevelUpDialog);

void LevelUpDialogMVL::describe(Description<LevelUpDialogMVL>& type)
{
    type.field("levelStar", &LevelUpDialogMVL::levelStar)
        .field("coinIconLarge", &LevelUpDialogMVL::coinIconLarge)
        .field("coinIconSmall", &LevelUpDialogMVL::coinIconSmall)
        .field("creditsMeterParent", &LevelUpDialogMVL::creditsMeterParent)
        .field("buttonsParent", &LevelUpDialogMVL::buttonsParent)
        .field("walletLabel", &LevelUpDialogMVL::walletLabel);
}

void LevelUpDialogMVL::init()
{
    LevelUpDialog::init();
    creditsMeterParent->setActive(!_isPassiveMode);
    levelLabel->setText(std::to_string(newLevel));
    showWallet(SlotsPlayer::instance()->credits->amount);
    // The scale is reset first so that the three-second elastic tween has something to grow from.
    levelStar->transform()->setLocalScale({});
    Tween::scaleTo(levelStar, Vec3::one(), {.time = 3, .ease = Ease::OutElastic});
    Audio::play("levelup_short");
    Audio::play("cheer_c");
}

void LevelUpDialogMVL::collectClicked()
{
    cancelAutoClose();
    if (_isPassiveMode)
        return closeClicked();
    // Hidden buttons mean a collect is already running, so a second click cannot start the
    // coroutine, and with it collect(), again.
    if (!buttonsParent->isActiveSelf())
        return;
    countDialog("level_up", "collect", "click");
    buttonsParent->setActive(false);
    StartCoroutine(closeAfterCollect());
}

Routine LevelUpDialogMVL::closeAfterCollect()
{
    const Ref<CoinScript> coin = CoinScript::create(sizer, coinIconSmall->position(), {0, 0, -100});
    co_yield StartCoroutine(coin->flyTo(WidgetExt::localPositionOfPosition(sizer, coinIconLarge->position()), 1));
    coin->sceneObject()->setActive(false);

    const Shared<PlayerResource> credits = SlotsPlayer::instance()->credits;
    // Read before collect(), since the rollup needs the old balance as its start: with 1000 before
    // and 1500 after, the label runs from 1000 to 1500. Read later, both ends would be equal.
    const int64_t startingCoinBeforeLevel = credits->amount;
    collect();
    co_yield StartCoroutine(
        SlotUtils::rollup(startingCoinBeforeLevel, credits->amount, {this, &LevelUpDialogMVL::showWallet}));
    Audio::play("DialogCelebrate");
    Dialog::close(this);
}

void LevelUpDialogMVL::showWallet(int64_t amount)
{
    walletLabel->setText(CreditsEconomy::convertCredits(amount, true));
}

} // namespace casino
