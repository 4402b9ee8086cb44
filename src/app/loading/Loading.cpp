/*
 * Runs the loading screen, with its meter, its download status and a named transaction for
 * analytics. Showing it starts the transaction and sets the meter to 0; hiding only records the
 * result and sets the goal to 1, and the screen stays until the meter has run to its end. Two
 * values drive that: actualProgress is the goal, and displayedProgress, which is drawn, follows it
 * frame by frame. The static calls do nothing when no screen has been set up, and the
 * LoadingScreen methods at the end forward to this class.
 */
#include "app/loading/Loading.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/LoadingJXT.h"
#include "app/loading/LoadingMVL.h"
#include "app/native/AndroidUtil.h"
#include "app/player/SlotsPlayer.h"
#include "core/data/Data.h"
#include "core/time/GameTimer.h"
#include "dialogs/ToDoList.h"
#include "features/inbox/InboxItem.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "media/audio/Audio.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Screen.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Panel.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "ui/ShroudScript.h"
#include "ui/UIMeterWidget.h"
#include "ui/WidgetExt.h"
#include <algorithm>
#include <utility>

namespace casino {

namespace {

using Target = Loading::LoadingTransactionTarget;
using Result = Loading::LoadingTransactionResult;

// Shares of the meter; the steps are for one frame.
constexpr float largestStep = 0.02f;
// From 0 to the limit of 0.9 the creep takes about 720 frames, or 12 seconds at 60 frames a
// second.
constexpr float creepStep = 0.00125f;
constexpr float creepLimit = 0.9f;
constexpr float downloadLimit = 0.99f;
// A little below 1, so that a mean of float shares that rounds just short of 1 still counts as
// complete.
constexpr float completeDownload = 0.999f;
constexpr int meterMaximum = 100;
constexpr float cancelFadeSeconds = 0.3f;

Ref<Loading> current;

std::string transactionNameFor(Target target)
{
    switch (target) {
    case Target::LOBBY_LOGIN:
        return "loading-lobby-login";
    case Target::LOBBY:
        return "loading-lobby";
    case Target::GAME:
        // The name is taken from GameState, so the game has to be set before the screen is shown
        // for it; otherwise the transaction is logged as unknown.
        if (GameState::game())
            return "loading-game-" + GameState::gameKey();
        logWarning("Loading transaction to game starting before game is set");
        return "loading-game-unknown";
    default:
        return "loading-unknown";
    }
}

// Undoes the taking of a gift: it is listed again, the accept limit of its kind goes up by one,
// and the overlay's count is refreshed. A gift of another type changes neither limit.
void returnGiftToInbox(const Shared<InboxItem>& gift)
{
    InboxItem::all.push_back(gift);
    if (gift->type == "challenge_bonus" || gift->type == "send_challenge_bonus")
        ++SlotsPlayer::instance()->challengeBonusAcceptLimit;
    else if (gift->type == "gift_bonus" || gift->type == "send_gift_bonus")
        ++SlotsPlayer::instance()->giftBonusAcceptLimit;
    Overlay::instance()->top->updateInboxCount();
}

} // namespace

REGISTER_COMPONENT(Loading, RuxoCoroutineBehaviour);

void Loading::describe(Description<Loading>& type)
{
    type.field("displayParent", &Loading::displayParent)
        .field("meter", &Loading::meter)
        .field("loadingPanel", &Loading::loadingPanel)
        .field("loadingLabel", &Loading::loadingLabel)
        .field("downloadingGroup", &Loading::downloadingGroup)
        .field("cancelLabel", &Loading::cancelLabel)
        .field("shroud", &Loading::shroud)
        .field("stageLabel", &Loading::stageLabel)
        .method("cancelDownloadClicked", &Loading::cancelDownloadClicked);
}

Held<Loading> Loading::instance()
{
    return current ? current : nullptr;
}

Held<LoadingMVL> Loading::mvl()
{
    return current ? current.as<LoadingMVL>() : nullptr;
}

Held<LoadingJXT> Loading::jxt()
{
    return current ? current.as<LoadingJXT>() : nullptr;
}

bool Loading::isLoading()
{
    return current && current->isShowing;
}

void Loading::show(Target loadingTarget)
{
    if (current)
        current->StartCoroutine(current->showMe(loadingTarget));
}

void Loading::hide(Result result, GenericDelegate callback)
{
    if (current)
        current->hideMe(result, std::move(callback));
}

void Loading::addDownload(const std::string& bundleName)
{
    if (!current)
        return;
    current->isDownloading = true;
    // A bundle listed twice would weigh double in the mean that followDownloads takes.
    if (!current->downloadBundles.contains(bundleName)) {
        current->downloadBundles.push_back(bundleName);
        current->setDownloadingStatus(true, "");
    }
}

void Loading::init()
{
    current = this;
    Screen::setKeepAwake(true);
    adjustForResolution();
    // Made transparent before the object goes active, so the screen does not flash up while it is
    // being set up.
    setAlpha(0);
    sceneObject()->setActive(true);
    stageLabel->sceneObject()->setActive(false);
}

void Loading::setStageLabel(const std::string& labelText)
{
    stageLabel->setText(labelText);
    stageLabel->sceneObject()->setActive(true);
}

void Loading::pauseHandler(bool isPaused)
{
    if (isPaused || !isLoggingIn)
        return;
    // A resume during login allows a full LOGIN_TIMEOUT_SECONDS from now, and if the screen is not
    // hidden by then, update resets the game. Clearing isLoggingIn keeps the next resume from
    // starting the time again, unless login has been flagged anew.
    resetTimer = makeShared<GameTimer>(LOGIN_TIMEOUT_SECONDS);
    isLoggingIn = false;
}

float Loading::alpha() const
{
    return loadingPanel->alpha();
}

void Loading::setAlpha(float alpha)
{
    loadingPanel->setAlpha(alpha);
    for (const Ref<RichText>& label : {loadingLabel, cancelLabel, stageLabel})
        label->setAlpha(alpha);
    // At alpha 0 the whole display is switched off and not just drawn transparent.
    displayParent->setActive(alpha > 0);
}

Routine Loading::showMe(Target target)
{
    // A second show while the screen is up changes nothing, not even the target of the
    // transaction.
    if (isShowing)
        co_return;

    Crittercism::LeaveBreadcrumb("Loading Screen is starting up");
    beginTransaction(target);
    actualProgress = displayedProgress = 0;
    downloadBundles.clear();
    shouldHide = false;
    setDownloadingStatus(false, "");
    isShowing = true;
    WidgetExt::enableAllMouseInput();
}

void Loading::hideMe(Result newResult, GenericDelegate callback)
{
    // A hide with no screen showing is dropped together with its callback, which then does not
    // run.
    if (!isShowing)
        return;

    recordResult(newResult);
    // Without this, a login timeout could still expire while the meter runs to its end.
    resetTimer = nullptr;
    actualProgress = 1;
    shouldHide = true;
    // A second hide before the meter has finished replaces the callback of the first.
    hideCallback = std::move(callback);
    setDownloadingStatus(false, "");
    isLoggingIn = false;
}

void Loading::update()
{
    if (!isFullyShown() || isHiding)
        return;

    // Listed downloads go first: until they are finished or have failed, a hide that has been
    // asked for does not fill the meter, and the login timeout is not looked at.
    if (!downloadBundles.empty())
        followDownloads();
    else if (shouldHide)
        actualProgress = 1;
    else
        checkLoginTimeout();
    moveMeter();

    // The back button stands for the cancel button, so it is checked only while that button's
    // group is showing.
    if (displayedProgress < 1 && !downloadBundles.empty() && downloadingGroup->isActive())
        AndroidUtil::checkBackButton(GenericDelegate{this, &Loading::cancelDownloadClicked});
}

void Loading::checkLoginTimeout()
{
    if (!resetTimer || !resetTimer->isExpired())
        return;
    logInfo("resetting game from Loading timeout");
    // Cleared before the reset, so that the expired timer cannot ask for another one on the next
    // update.
    resetTimer = nullptr;
    Glb::resetGame("Loading screen timed out.");
}

void Loading::followDownloads()
{
    float sum = 0;
    for (const std::string& bundle : downloadBundles)
        sum += AssetBundleManager::loadProgress(bundle);
    // Each bundle weighs the same, whatever its size. The list must not be empty here, which
    // update makes sure of, or this would be 0 divided by 0.
    const float mean = sum / downloadBundles.count();

    // A download that has failed never completes, and must not keep the screen up.
    if (mean >= completeDownload || loadingTransactionResult == Result::FAIL) {
        downloadBundles.clear();
        setDownloadingStatus(false, "");
        isDownloading = false;
    }
    // Scaled so that downloads alone cannot finish the screen: a mean of 0.5 gives 0.495, and a
    // mean of 1 gives 0.99. The last hundredth comes from a hide, on the next update after the
    // list has been cleared.
    actualProgress = std::min(downloadLimit, mean * downloadLimit);
}

void Loading::moveMeter()
{
    // At 0.02 a frame the meter needs about 50 frames from 0 to 1, however soon the loading is
    // done. Taking the smaller value lands it exactly on the goal, which the test for 1 in
    // lateUpdate relies on. The meter does not run backwards: with the goal behind it, it creeps
    // on, or stands still while downloads are listed.
    if (actualProgress > displayedProgress)
        displayedProgress = std::min(actualProgress, displayedProgress + largestStep);
    else if (displayedProgress < creepLimit && downloadBundles.empty())
        displayedProgress += creepStep;
    // The cast cuts off the fraction, so 0.995 is drawn as 99 and only a full 1 as 100.
    meter->setState(static_cast<int>(displayedProgress * meterMaximum), meterMaximum);
}

void Loading::lateUpdate()
{
    RuxoCoroutineBehaviour::lateUpdate();
    if (isFullyShown() && !isHiding && actualProgress >= 1 && displayedProgress >= 1)
        StartCoroutine(displayedProgressFinished());
    // The run of the meter to its end, counted in frames, waits on nothing else: it is drawn as fast as they come.
    Screen::setPaced(!(isFullyShown() && !isHiding && shouldHide && downloadBundles.empty()));
    Screen::setCovered(isFullyShown() && !isHiding);
}

Routine Loading::displayedProgressFinished()
{
    // Raised before the work and lowered at the end of finishHiding. While it is up, update leaves
    // the meter alone and lateUpdate cannot start a second hide.
    isHiding = true;
    finishHiding();
    co_return;
}

void Loading::finishHiding()
{
    if (const auto overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->adjustForResolution();
    setAlpha(0);
    // The stored callback is emptied before it is called, so it runs once at most and does not
    // linger for the next hide.
    if (const GenericDelegate callback = std::exchange(hideCallback, {}))
        guarded("Loading.hideCallback", callback);

    if (std::exchange(isShowing, false)) {
        // Loading a scene reads its templates, records and pictures through many short-lived blocks, and the
        // allocator keeps what they leave free between the scene's own: some 20 MB after a machine, otherwise held
        // until the next dialog closes.
        Glb::memoryCleanup();
        ToDoList::checkForNothingHappening();
        Crittercism::LeaveBreadcrumb("Loading Screen is hidden now");
        if (GameState::game()) {
            StatsManager::Instance()->LogCount("timing", "GameLoadComplete", StatsManager::getGameTheme(),
                StatsManager::getGameName(), "", "", StatsManager::getTime(false));
        }
    }
    // A cancel has already ended its transaction, and ending it again would only log a warning.
    // Any result but FAIL, NONE included, counts as success.
    if (isTransactionActive)
        endTransaction(loadingTransactionResult != Result::FAIL);
    isHiding = false;
}

void Loading::setDownloadingStatus(bool downloading, std::string loadingMessage)
{
    if (!downloading)
        return downloadingGroup->setActive(false);
    // Before the global data is set, the labels and the group stay as they are, although
    // addDownload has already listed the bundle.
    if (!Data::isGlobalDataSet)
        return;

    if (loadingMessage.empty())
        loadingMessage = Localize::text("downloading_game");
    logWarning("loadingMessage: " + loadingMessage);
    loadingLabel->setText(loadingMessage);
    cancelLabel->setText(Localize::textUpper("cancel_download"));
    // Cancelling leads back to the lobby, so it is offered only on the way into a game.
    downloadingGroup->setActive(GameState::game() && !shouldHide);
}

bool Loading::canCancel() const
{
    return !isHiding && isDownloading && downloadingGroup->isActive() && !downloadBundles.empty();
}

void Loading::cancelDownloadClicked()
{
    if (!canCancel())
        return;

    // The list is emptied as it is handed over, so the next update does not go on following
    // bundles that have been cancelled.
    AssetBundleManager::cancelDownloadsOnClick(std::exchange(downloadBundles, {}));
    Crittercism::LeaveBreadcrumb("Canceling loading screen and returning to lobby.");
    setDownloadingStatus(false, "");
    // A cancel is reported as a success, so it does not count among the failed loads.
    endTransaction(true);
    // The screen itself stays up, since isShowing is not touched, and the meter starts again from
    // 0 for the way to the lobby.
    actualProgress = displayedProgress = 0;
    shouldHide = false;

    // The gift is read before GameState::pop, while the state it belongs to is still the current
    // one.
    if (const Shared<InboxItem> gift = GameState::giftedBonus())
        returnGiftToInbox(gift);
    GameState::pop();
    Glb::loadLobby();
    Audio::stopAll(cancelFadeSeconds);
    Audio::removeDelays();
    Audio::play("return_to_lobby");
}

void Loading::beginTransaction(Target target)
{
    // A second begin is refused, so the first target and name stay and the later end is reported
    // under that name.
    if (isTransactionActive)
        return logWarning(
            "Loading transaction beginning twice! old: " + enumName(loadingTarget) + " new: " + enumName(target));
    if (target == Target::NONE)
        return logWarning("Attempt to begin loading transaction with invalid target (NONE)");

    loadingTarget = target;
    transactionName = transactionNameFor(target);
    Crittercism::BeginTransaction(transactionName);
    isTransactionActive = true;
    loadingTransactionResult = Result::NONE;
}

void Loading::recordResult(Result newResult)
{
    if (!isTransactionActive)
        return logWarning("Attempt to hide Loading screen without an active loading transaction");

    // FAIL sticks: once it is recorded, a later hide with another result only logs a warning, and
    // the transaction still ends as failed.
    if (loadingTransactionResult == Result::FAIL && newResult != Result::FAIL)
        logWarning("Attempt to change loadingTransactionResult from FAIL to " + enumName(newResult));
    else
        loadingTransactionResult = newResult;
    logInfo("loadingTransactionResult: " + enumName(loadingTransactionResult));
}

void Loading::endTransaction(bool succeeded)
{
    if (!isTransactionActive) {
        return logWarning(formatText("Attempting to end ({0}) transaction not in progress! {1}",
            succeeded ? "success" : "fail", enumName(loadingTarget)));
    }

    if (succeeded)
        Crittercism::EndTransaction(transactionName);
    else
        Crittercism::FailTransaction(transactionName);
    isTransactionActive = false;
    // Set back so that an old FAIL does not linger, since followDownloads reads this result even
    // when no transaction is active, as after a cancel.
    loadingTransactionResult = Result::NONE;
    transactionName.clear();
}

bool LoadingScreen::isLoading()
{
    return Loading::isLoading();
}

void LoadingScreen::show(LoadingTransactionTarget target)
{
    Loading::show(target);
}

void LoadingScreen::hide(LoadingTransactionResult result)
{
    Loading::hide(result);
}

void LoadingScreen::addDownload(const std::string& bundleName)
{
    Loading::addDownload(bundleName);
}

bool LoadingScreen::isDownloading()
{
    // With no screen set up, the answer is that nothing is downloading.
    const Held<Loading> loading = Loading::instance();
    return loading && loading->isDownloading;
}

// PauseHandler reads this flag to tell a resume during login from an ordinary one, so it has to be
// up for as long as the login runs. hideMe lowers it too.
void LoadingScreen::setLoggingIn(bool isLoggingIn)
{
    if (const Held<Loading> loading = Loading::instance())
        loading->isLoggingIn = isLoggingIn;
}

void LoadingScreen::setStageLabel(const std::string& labelText)
{
    if (const Held<Loading> loading = Loading::instance())
        loading->setStageLabel(labelText);
}

} // namespace casino
