/*
 * Shows how far the challenge has come, with the chosen machine's picture, a progress meter and,
 * for a timed event, a countdown. showDialog() has the picture downloaded first, and init() then
 * puts it on the icon and fills in the rest. The event is looked up afresh wherever it is needed,
 * so each use allows for its absence. init() publishes the dialog through instance and close()
 * withdraws it.
 */
#include "features/campaigns/LTLDialogProgress.h"

#include "app/native/AndroidUtil.h"
#include "core/collections/Dict.h"
#include "core/scene/CommonMaterial.h"
#include "core/text/CommonText.h"
#include "core/time/GameTimer.h"
#include "dialogs/Dialog.h"
#include "features/campaigns/LikelyToLapse.h"
#include "lobby/LobbyLoader.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyGameGroup.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "sdk/analytics/StatsManager.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/data/SlotResourceMap.h"
#include "ui/UIMeterWidget.h"

namespace casino {

REGISTER_COMPONENT(LTLDialogProgress, DialogBase);

namespace {

/// The chosen machine; before the choice, the debug machine stands in for it.
Shared<LobbyGame> shownGame()
{
    const auto event = LikelyToLapse::instance();
    const std::string key =
        event && !event->gameKey.empty() ? event->gameKey : std::string(LTLDialogProgress::debugDefaultGameKey);
    return LobbyGame::find(key);
}

std::string phylum()
{
    const auto event = LikelyToLapse::instance();
    // Without an event the statistics get an empty text rather than a 0, so the two cases can be
    // told apart.
    return event ? toText(event->spinTarget) : std::string();
}

int progress()
{
    const auto event = LikelyToLapse::instance();
    return event ? event->spinProgress : 0;
}

} // namespace

void LTLDialogProgress::describe(Description<LTLDialogProgress>& type)
{
    type.field("timerContainer", &LTLDialogProgress::timerContainer)
        .field("timerText", &LTLDialogProgress::timerText)
        .field("progressMeterText", &LTLDialogProgress::progressMeterText)
        .field("playButtonText", &LTLDialogProgress::playButtonText)
        .field("progressMeter", &LTLDialogProgress::progressMeter)
        .field("gameIconRenderer", &LTLDialogProgress::gameIconRenderer)
        .field("glowRenderer", &LTLDialogProgress::glowRenderer)
        .field("progressSparkles", &LTLDialogProgress::progressSparkles)
        .method("playButtonClicked", &LTLDialogProgress::playButtonClicked)
        .method("closeButtonClicked", &LTLDialogProgress::closeButtonClicked);
}

void LTLDialogProgress::showDialog(bool bShowStars, bool bShowImmediately)
{
    const Shared<LobbyGame> game = shownGame();
    // The path needs the machine's group as well as the machine, so the fallback picture serves
    // when either is missing.
    const std::string image = game && game->groupInfo
        ? SlotResourceMap::getLobbyImagePath(game->groupInfo->keyName, game->keyName, "1X2")
        : SlotResourceMap::getLobbyImagePath(FALLBACK_FOLDER, FALLBACK_IMAGE, "1X2");
    // The single path given here is the texture that init() takes at index 0.
    Dialog::instance()->showDialogAfterDownloadingTextures(
        dialogKey, image, Dict::create(D::DATA, bShowStars), false, bShowImmediately);
}

void LTLDialogProgress::init()
{
    Audio::play("LTLProgressDialog");
    const auto event = LikelyToLapse::instance();
    // Without an event the rest is skipped, and instance isn't set either.
    if (!event)
        return;
    instance = Ref<LTLDialogProgress>(this);
    const bool bShowStars = dialogArgs ? dialogArgs->getWithDefault(D::DATA, false) : false;
    // The sparkles need both the caller's request and a quarter of the target. The product isn't
    // rounded: for a target of 50 it is 12.5, so 12 spins are too few and 13 are enough.
    progressSparkles->setActive(bShowStars && event->spinProgress >= event->spinTarget * 0.25);
    countDialog("ltl_in_progress", phylum(), LikelyToLapse::chosenGameKey(), "", "view");
    // The label follows the same test as playButtonClicked(), which only closes the dialog when
    // the chosen machine is already being played.
    playButtonText->setText(LikelyToLapse::isPlayingChosenGame() ? "OK" : "Play Now!");
    downloadedTextureToRenderer(gameIconRenderer, 0);
    // Without a machine of ours the glow keeps the colour that it was made with.
    if (const Shared<LobbyGame> game = shownGame())
        CommonMaterial::colorMaterial(glowRenderer->material(), game->lobbyColor);
    LikelyToLapse::SetProgressMeterState(progressMeter, progressMeterText, false);
    const bool isTimed = static_cast<bool>(event->timer);
    timerContainer->setActive(isTimed);
    if (isTimed) {
        // Set at once, because refreshTimer() waits a second before its first update and the label
        // would show its old text until then.
        setTimerText();
        StartCoroutine(refreshTimer());
    }
}

void LTLDialogProgress::setTimerText()
{
    const auto event = LikelyToLapse::instance();
    if (!event)
        return;
    // The refresh loop can outlast the event's timer, so the timer is checked each time; without
    // one the event's full length is shown.
    timerText->setText(event->timer
            ? event->timer->timeRemainingFormatted()
            : CommonText::secondsFormatted(ExperimentWrapper::LikelyToLapseExperiment::eventLengthSeconds()));
}

Routine LTLDialogProgress::refreshTimer()
{
    // Has no end of its own. It is started only for a timed event, and each pass must wait, or the
    // loop would never hand control back.
    while (true) {
        co_yield RuxoWaitForSeconds(1);
        setTimerText();
    }
}

void LTLDialogProgress::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &LTLDialogProgress::closeButtonClicked});
}

void LTLDialogProgress::playButtonClicked()
{
    Audio::play("minimenuclose0");
    StatsManager::Instance()->LogCount(
        "dialog", "ltl_in_progress", phylum(), LikelyToLapse::chosenGameKey(), "okay", "click", progress());
    // Loads a machine only if one has been chosen and isn't already being played; otherwise the
    // button just closes the dialog. The request is made before the close, since it takes effect
    // once the dialog has gone.
    if (!LikelyToLapse::isPlayingChosenGame() && !LikelyToLapse::chosenGameKey().empty())
        LobbyLoader::playAfterDialogCloses(LikelyToLapse::chosenGameKey());
    Dialog::close(Ref<DialogBase>(this));
}

void LTLDialogProgress::closeButtonClicked()
{
    // Differs from the play button's record only in "close" for "okay", which keeps the two ways
    // out comparable. The back button is logged here as well.
    StatsManager::Instance()->LogCount(
        "dialog", "ltl_in_progress", phylum(), LikelyToLapse::chosenGameKey(), "close", "click", progress());
    Audio::play("minimenuclose0");
    Dialog::close(Ref<DialogBase>(this));
}

void LTLDialogProgress::close()
{
    // Undoes what init() set, so that instance doesn't keep pointing to a closed dialog.
    instance = nullptr;
}

} // namespace casino
