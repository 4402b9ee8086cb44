/*
 * Tells the player that the challenge is over and records that they were told. init fills the
 * dialog from the static fields of DailyChallenge, and onFadeInComplete stamps the time that
 * DailyChallenge::checkExpired compares with the start of the range. The close button and the back
 * button both end in closeClicked.
 */
#include "features/campaigns/DailyChallengeOver.h"

#include "app/native/AndroidUtil.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/DailyChallenge.h"
#include "features/promotions/MOTDFramework.h"
#include "media/audio/Audio.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "server/actions/PlayerAction.h"

namespace casino {

REGISTER_COMPONENT(DailyChallengeOver, DialogBase);

void DailyChallengeOver::describe(Description<DailyChallengeOver>& type)
{
    type.field("backgroundRenderer", &DailyChallengeOver::backgroundRenderer)
        .field("instructionText", &DailyChallengeOver::instructionText)
        .method("closeClicked", &DailyChallengeOver::closeClicked);
}

void DailyChallengeOver::showDialog()
{
    // No condition is tested here; checkExpired holds the rule for when this dialog is due.
    Dialog::instance()->showDialogAfterDownloadingTextures(
        dialogKey, BACKGROUND_PATH, Dict::create(D::SHOW_IMMEDIATELY, true), false, false);
}

void DailyChallengeOver::init()
{
    StatsManager::Instance()->LogCount(
        "dialog", "daily_challenge_over", "daily_challenge", DailyChallenge::gameKey, "", "view", 1);
    downloadedTextureToRenderer(backgroundRenderer, 0);
    instructionText->setText(DailyChallenge::endDialogMainText);
    Audio::play("minimenuopen0");
    MOTDFramework::markMotdSeen(dialogArgs);
}

void DailyChallengeOver::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // This stamp turns checkExpired false for the current range. With a start of 1000 and a stamp
    // of 2000 the notice is not due again, but a later range that starts at 3000 can bring it
    // back.
    DailyChallenge::lastSeenOverDialog = GameTimer::currentTime();
    PlayerAction::saveCustomTimestamp(DailyChallenge::LAST_SEEN_OVER_TIMESTAMP_KEY, "");
}

void DailyChallengeOver::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &DailyChallengeOver::closeClicked});
}

void DailyChallengeOver::closeClicked()
{
    StatsManager::Instance()->LogCount(
        "dialog", "daily_challenge_over", "daily_challenge", DailyChallenge::gameKey, "close", "click", 1);
    Audio::play("minimenuclose0");
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
