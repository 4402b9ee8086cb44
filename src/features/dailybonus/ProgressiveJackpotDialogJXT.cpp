/*
 * Sets up the celebration for a won jackpot: its name, size label, VIP or giant header, amount and
 * pictures, and the share buttons. The base class's readArguments() has to succeed first, since
 * everything after it in init() depends on the game and the credits. The share buttons call back
 * into facebookButtonClick() later, which posts with that same game and amount.
 */
#include "features/dailybonus/ProgressiveJackpotDialogJXT.h"

#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "features/friends/FacebookFeed.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "features/friends/SharingButtons.h"
#include "lobby/data/LobbyGame.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveJackpotDialogJXT, ProgressiveJackpotDialog);

void ProgressiveJackpotDialogJXT::describe(Description<ProgressiveJackpotDialogJXT>& type)
{
    type.field("jackpotSizeLabels", &ProgressiveJackpotDialogJXT::jackpotSizeLabels)
        .field("multiProgressiveParent", &ProgressiveJackpotDialogJXT::multiProgressiveParent)
        .field("vipJackpotIcon", &ProgressiveJackpotDialogJXT::vipJackpotIcon)
        .field("backgroundRenderer", &ProgressiveJackpotDialogJXT::backgroundRenderer)
        .field("jackpotTypeLabel", &ProgressiveJackpotDialogJXT::jackpotTypeLabel)
        .field("shareButtons", &ProgressiveJackpotDialogJXT::shareButtons);
}

void ProgressiveJackpotDialogJXT::init()
{
    // The name is written before readArguments(), so it appears even when that returns false.
    // Without an option in the arguments the label keeps the text it has.
    if (const auto named = dialogArgs->valueOr(D::OPTION).valueOr(Shared<ProgressiveJackpot>()))
        jackpotTypeLabel->setText(named->name);
    if (!readArguments())
        return;

    // All size labels go off first, because at most one comes back on and a game that is not
    // multi-progressive shows none.
    for (const Ref<SceneObject>& label : jackpotSizeLabels)
        label->setActive(false);
    if (game->isMultiProgressive) {
        // The index is -1 when no jackpot matches, and the scene may list fewer labels than
        // jackpots: with two labels, index 2 lights nothing.
        if (const int index = wonMultiProgressiveIndex(); index >= 0 && index < jackpotSizeLabels.count())
            jackpotSizeLabels[index]->setActive(true);
    }
    multiProgressiveParent->setActive(game->isMultiProgressive);

    vipJackpotIcon->setActive(isVip());
    shareVipHeaderParent->setActive(isVip());
    shareHeaderParent->setActive(!isVip() && !game->isGiantProgressive);
    shareGiantHeaderParent->setActive(game->isGiantProgressive);
    celebrationParent->setActive(false);
    shareParent->setActive(false);

    if (friendInfo)
        friendInfo->setMember(SlotsPlayer::instance()->facebook());
    poolAmountLabel->setText(CreditsEconomy::convertCredits(credits, true));
    downloadedTextureToRenderer(gameTexture, 0);
    if (backgroundRenderer)
        downloadedTextureToRenderer(backgroundRenderer, 1);
    resetPool();

    // The Facebook handler is this dialog's own, while native sharing goes straight to the
    // SharingButtons object.
    if (game->isProgressive && shareButtons)
        shareButtons->init({this, &ProgressiveJackpotDialogJXT::facebookButtonClick},
            {shareButtons.get(), &SharingButtons::nativeShareClick});
}

void ProgressiveJackpotDialogJXT::facebookButtonClick(Shared<Dict> args)
{
    cancelAutoClose();
    if (game && game->isProgressive)
        FacebookFeed::postWinJackpot(game->progressiveJackpots[0]->keyName, credits, shareButtons->userInputMessage());
}

} // namespace casino
