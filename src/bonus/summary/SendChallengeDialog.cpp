/*
 * Shows the player's score, name and picture with the credits offered for a challenge.
 * showDialog() queues it with the score in its arguments, init() fills in the widgets, and either
 * button closes it with an answer.
 */
#include "bonus/summary/SendChallengeDialog.h"

#include "app/Glb.h"
#include "app/player/SlotsPlayer.h"
#include "core/collections/Dict.h"
#include "core/text/CommonText.h"
#include "dialogs/ToDoList.h"
#include "features/friends/FacebookMember.h"
#include "media/text/Localize.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "store/CreditsEconomy.h"

namespace casino {

REGISTER_COMPONENT(SendChallengeDialog, DialogBase);

void SendChallengeDialog::describe(Description<SendChallengeDialog>& type)
{
    type.method("challengeClicked", &SendChallengeDialog::challengeClicked)
        .method("closeClicked", &SendChallengeDialog::closeClicked)
        .field("scoreLabel", &SendChallengeDialog::scoreLabel)
        .field("nameLabel", &SendChallengeDialog::nameLabel)
        .field("prizeLabel", &SendChallengeDialog::prizeLabel)
        .field("playerPicRenderer", &SendChallengeDialog::playerPicRenderer);
}

void SendChallengeDialog::showDialog(const Shared<Dict>& args)
{
    ToDoList::addDialog("send_challenge", args, true);
}

void SendChallengeDialog::init()
{
    // Arguments without a score show 0.
    scoreLabel->setText(CommonText::formatNumber(dialogArgs->getWithDefault<int64_t>(D::SCORE, 0)));
    prizeLabel->setText(CreditsEconomy::convertCredits(Glb::CHALLENGE_BONUS_CREDITS));
    // The player must have a Facebook member here, as it is used unchecked for both name and
    // picture.
    const Shared<FacebookMember> player = SlotsPlayer::instance()->facebook();
    nameLabel->setText(Localize::toUpper(player->firstName));
    // The picture is set by a coroutine, so the dialog need not wait for it.
    StartCoroutine(player->setPicOnRenderer(playerPicRenderer));
}

} // namespace casino
