/*
 * Shows a free-spin reward and, on collection, hands its inbox item to the queue of calls to
 * action. showDialog() packs the item and the lobby option into the dialog arguments, and init()
 * unpacks them under the same keys. If either is missing, init() only raises a flag, and the
 * dialog closes itself once its fade-in has finished.
 */
#include "features/dailybonus/FreeSpinRewardDialog.h"

#include "dialogs/Dialog.h"
#include "features/inbox/InboxItem.h"
#include "features/promotions/MOTDFramework.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyOption.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(FreeSpinRewardDialog, DialogBase);

void FreeSpinRewardDialog::describe(Description<FreeSpinRewardDialog>& type)
{
    type.field("rewardLabel", &FreeSpinRewardDialog::rewardLabel)
        .field("gameRenderer", &FreeSpinRewardDialog::gameRenderer)
        .method("collectClicked", &FreeSpinRewardDialog::collectClicked);
}

void FreeSpinRewardDialog::showDialog(const Shared<InboxItem>& item, const Shared<LobbyOption>& option)
{
    // Without an option or its game the image name stays empty.
    const std::string image = option && option->game ? option->game->lobbyImagePath("1X2") : std::string();
    Dialog::instance()->showDialogAfterDownloadingTextures(
        "reward_free_spin_dialog", image, Dict::create(D::BONUS_GAME, option, D::LIST_ITEM, item), false, false);
}

void FreeSpinRewardDialog::init()
{
    // The fallbacks turn an absent argument into a null pointer, so the single test below covers
    // both arguments.
    item = dialogArgs->valueOr(D::LIST_ITEM).valueOr(Shared<InboxItem>());
    lobbyOption = dialogArgs->valueOr(D::BONUS_GAME).valueOr(Shared<LobbyOption>());
    if (!item || !lobbyOption) {
        logError("FreeSpinRewardDialog -- init -- attempted to load dialog with a null InboxItem or LobbyOption, "
                 "something broke. Closing Dialog.");
        // The close waits for onFadeInComplete(), which reads this flag; the label and picture
        // stay untouched until then.
        shouldClose = true;
        return;
    }
    if (rewardLabel)
        rewardLabel->setText(formatText(
            "You have been rewarded spins in:\n{0}", lobbyOption->game ? lobbyOption->game->name : std::string()));
    // Index 0 is the only image that showDialog() asked for.
    downloadedTextureToRenderer(gameRenderer, 0);
}

void FreeSpinRewardDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    if (shouldClose)
        Dialog::close(Ref<DialogBase>(this));
}

void FreeSpinRewardDialog::collectClicked()
{
    Dialog::close(Ref<DialogBase>(this));
    // The item can be null when init() gave up on the arguments, and then the click only closes
    // the dialog.
    if (item)
        MOTDFramework::queueCallToAction(item);
}

} // namespace casino
