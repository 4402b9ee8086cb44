/*
 * Prepares the win dialog with its wheel, size heading and headers, chosen by whether the win is
 * VIP, giant, multi-progressive or none of these. init() goes on only after readArguments() has
 * succeeded, because the headings, the amount and the pictures depend on the game. The celebration
 * and the share part are both hidden when init() ends.
 */
#include "features/dailybonus/ProgressiveJackpotDialogMVL.h"

#include "app/player/SlotsPlayer.h"
#include "features/friends/FacebookFriendInfo.h"
#include "features/friends/FacebookMember.h"
#include "lobby/data/LobbyGame.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "slots/display/ProgressiveJackpot.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(ProgressiveJackpotDialogMVL, ProgressiveJackpotDialog);

void ProgressiveJackpotDialogMVL::describe(Description<ProgressiveJackpotDialogMVL>& type)
{
    type.field("multiAdjectiveSprite", &ProgressiveJackpotDialogMVL::multiAdjectiveSprite)
        .field("vipHeaderParent", &ProgressiveJackpotDialogMVL::vipHeaderParent)
        .field("giantHeaderParent", &ProgressiveJackpotDialogMVL::giantHeaderParent)
        .field("diamond", &ProgressiveJackpotDialogMVL::diamond)
        .field("diamondOutline", &ProgressiveJackpotDialogMVL::diamondOutline)
        .field("wheelParent", &ProgressiveJackpotDialogMVL::wheelParent)
        .field("wheelRenderer", &ProgressiveJackpotDialogMVL::wheelRenderer);
}

void ProgressiveJackpotDialogMVL::init()
{
    if (!readArguments())
        return;

    showSizeHeading();
    const bool isGiant = game->isGiantProgressive;
    vipHeaderParent->setActive(isVip());
    shareVipHeaderParent->setActive(isVip());
    giantHeaderParent->setActive(isGiant);
    shareGiantHeaderParent->setActive(isGiant);
    // The plain header, the diamond and its outline share one condition: they give way as soon as
    // the win is VIP or giant.
    shareHeaderParent->setActive(!isVip() && !isGiant);
    diamond->setActive(!isVip() && !isGiant);
    diamondOutline->setActive(!isVip() && !isGiant);
    wheelParent->setActive(!isGiant);
    celebrationParent->setActive(false);
    shareParent->setActive(false);

    if (friendInfo)
        friendInfo->setMember(SlotsPlayer::instance()->facebook());
    poolAmountLabel->setText(CreditsEconomy::convertCredits(credits, true));
    resetPool();
    downloadedTextureToRenderer(gameTexture, 0);
    downloadedTextureToRenderer(wheelRenderer, 1);
    // Giant is tested first and has a fixed sentence. Otherwise {0} takes the word for VIP, or the
    // game's name for an ordinary win.
    subheaderLabel->setText(isGiant
            ? Localize::textUpper("you_won_giant_jackpot")
            : Localize::textUpper("jackpot_you_won_{0}_progressive", isVip() ? Localize::text("vip") : game->name));
}

void ProgressiveJackpotDialogMVL::showSizeHeading()
{
    // The order follows the jackpot index: 0 is medium, 1 large and 2 grand.
    static constexpr const char* headings[] = {
        "Win Animation Head Medium", "Win Animation Head Large", "Win Animation Head Grand"};
    // -1 stands for no heading, both for a game that is not multi-progressive and for a won
    // jackpot that was not found among the three.
    const int index = game->isMultiProgressive ? wonMultiProgressiveIndex() : -1;
    multiAdjectiveSprite->sceneObject()->setActive(index >= 0);
    if (index >= 0) {
        multiAdjectiveSprite->setSpriteName(headings[index]);
        // Resizing comes after the sprite name, since the size is taken from the sprite then in
        // place.
        multiAdjectiveSprite->makePixelPerfect();
    }
}

} // namespace casino
