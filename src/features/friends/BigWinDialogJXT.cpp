/*
 * Adds the machine's picture and a row of share buttons to the base dialog, whose init has to run
 * first because it reads the win.
 */
#include "features/friends/BigWinDialogJXT.h"

#include "features/friends/FacebookFeed.h"
#include "features/friends/SharingButtons.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(BigWinDialogJXT, BigWinDialog);

void BigWinDialogJXT::describe(Description<BigWinDialogJXT>& type)
{
    type.field("gameImageRenderer", &BigWinDialogJXT::gameImageRenderer)
        .field("shareButtons", &BigWinDialogJXT::shareButtons);
}

void BigWinDialogJXT::init()
{
    BigWinDialog::init();
    // The base init has already begun closing the dialog. Going on would wire up a button whose
    // handler reads an empty input.
    if (!input())
        return;
    // Index 1 is the lobby image that showDialog lists after the background.
    downloadedTextureToRenderer(gameImageRenderer, 1);
    // The row is there only where the edition's layout has share buttons.
    if (shareButtons)
        shareButtons->init(
            {this, &BigWinDialogJXT::facebookButtonClick}, {shareButtons.get(), &SharingButtons::nativeShareClick});
}

void BigWinDialogJXT::facebookButtonClick(Shared<Dict> args)
{
    cancelAutoClose();
    FacebookFeed::postBigWin(input()->slotsGameKeyName, input()->winAmount, input()->betAmount, input()->vipStatusName,
        shareButtons->userInputMessage());
}

} // namespace casino
