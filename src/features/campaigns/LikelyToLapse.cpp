/*
 * Runs the event from the server's data to the gift. The constructor reads one of three states: no
 * machine chosen, which opens the intro; a machine chosen, usually with a timer; or over, which
 * opens the closing dialog. A choice passes through setSelectedGame, which may be repeated, and
 * then finalizeGameSelectionAndPlayGame, which reports it and starts the clock. The event ends
 * when the one-second check sees the timer expire or when the server sends the gift outcome, which
 * stops that check. The static current holds the running event for the icons and panels.
 */
#include "features/campaigns/LikelyToLapse.h"

#include "app/GameState.h"
#include "core/collections/Dict.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "core/time/GameTimer.h"
#include "dialogs/GenericDialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/LTLDialogComplete.h"
#include "features/campaigns/LTLDialogIntro.h"
#include "features/campaigns/LTLDialogOver.h"
#include "features/campaigns/LTLDialogProgress.h"
#include "features/campaigns/LTLEventOverSeenAction.h"
#include "features/campaigns/LTLInGameIcon.h"
#include "features/campaigns/LTLLobbyMachineSelect.h"
#include "features/campaigns/LTLLobbySelectInfo.h"
#include "features/campaigns/LTLSelectGameAction.h"
#include "lobby/LobbyLoader.h"
#include "lobby/MainLobby.h"
#include "lobby/MainLobbyJXT.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "lobby/options/LobbyOptionButtonActive.h"
#include "lobby/overlay/Overlay.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/edition/SkuResources.h"
#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widgets.h"
#include "sdk/analytics/StatsManager.h"
#include "server/Server.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/games/ReelGame.h"
#include "store/mysterygift/MysteryGift.h"
#include "store/mysterygift/dialog/MysteryGiftBaseDialog.h"
#include "ui/UIMeterWidget.h"

namespace casino {

REGISTER_RESET(LikelyToLapse);

namespace {

/// The server writes this where a number it should have sent is missing.
constexpr int MISSING_END_MARK = -743482;

// Goes from key to game to main lobby option to button. A gap at any step gives null, as with the
// empty key before a first choice, and enableSelectedStateVisuals accepts that.
Ref<LobbyOptionButtonActive> mainLobbyButtonFor(const std::string& gameKey)
{
    const Shared<LobbyGame> game = gameKey.empty() ? nullptr : LobbyGame::find(gameKey);
    const Shared<LobbyOption> option =
        game ? LobbyOption::activeGameOptionInLobby(game, LobbyInfo::Type::MAIN) : nullptr;
    return option && option->button ? option->button->sceneObject()->component<LobbyOptionButtonActive>() : nullptr;
}

} // namespace

LikelyToLapse::LikelyToLapse(const Shared<JSON>& data)
{
    // Set before any field is read, so the static functions see this event even when a missing
    // field ends the constructor early.
    current = Shared<LikelyToLapse>(this);
    AssetBundleManager::cache(LTL_BUNDLE_KEY, true);

    spinProgress = data->getInt("spins_completed", -1);
    if (spinProgress == -1) {
        logError(formatText("LTL Json error: missing 'spins_completed' field in {0}", data->toString()));
        return;
    }
    spinTarget = data->getInt("total_spins", -1);
    if (spinTarget == -1) {
        logError(formatText("LTL Json error: missing 'total_spins' field in {0}", data->toString()));
        return;
    }

    std::string status = data->getString("status", "missing");
    if (status == "missing") {
        logError(formatText("LTL Json error: missing 'status' field in {0}", data->toString()));
        status = "not_selected";
    } else if (status.empty()) {
        logError(formatText(
            "LTL Json error: user is in experiment, but 'status' field is empty in '{0}'", data->toString()));
        status = "not_selected";
    }
    // The status is one of two words or else a game key: "not_selected" leaves both flags false,
    // "over" sets both, and "gen25" sets only isSlotGameSelected and becomes gameKey. A missing or
    // empty status was turned into "not_selected" above, so that player gets the intro.
    isSlotGameSelected = status != "not_selected";
    isLTLOver = status == "over";
    if (!isLTLOver && isSlotGameSelected)
        gameKey = status;

    if (isLTLOver) {
        LTLDialogOver::showDialog(false);
        return;
    }
    if (isSlotGameSelected) {
        // The default tells a missing end from one sent as 0 or less. Only the missing one is
        // logged, but both leave the event untimed.
        const int endTime = data->getInt("event_end_ts", MISSING_END_MARK);
        if (endTime == MISSING_END_MARK) {
            // Without its end the event still runs, untimed, and its gift must still arrive.
            logError(formatText("LTL Json error: missing 'event_end_ts' field in {0}", data->toString()));
        } else if (endTime > 0) {
            timer = GameTimer::createWithEndDateTimestamp(endTime);
            startExpirationCheck();
        }
    }
    // Registered before a machine is chosen too, since the player can pick one and finish without
    // this constructor running again.
    Server::registerEventDelegate(
        LTL_MYSTERYGIFT_OUTCOME_EVENT, EventDelegate{this, &LikelyToLapse::processGiftOutcomeEvent}, true);
    if (!isSlotGameSelected)
        LTLDialogIntro::showDialog(false);
}

bool LikelyToLapse::isPlayingChosenGame()
{
    const Shared<LobbyGame> playing = GameState::game();
    // gameKey is empty until a machine is marked, and in an event that was already over when it
    // was read; neither counts as playing the chosen game.
    return playing && current && !current->gameKey.empty() && playing->keyName == current->gameKey;
}

bool LikelyToLapse::isActive()
{
    // An event that is over still counts as active, and so does an untimed one. With an event
    // present, this is false only when the timer ran out before the gift came.
    return current && (current->isLTLOver || !current->timer || !current->timer->isExpired());
}

bool LikelyToLapse::isGameLTLUnlocked(const std::string& key)
{
    // isActive comes first, as it also proves that current is not null.
    return isActive() && key == current->gameKey;
}

bool LikelyToLapse::isInGameSelectionMode()
{
    return current && !current->isSlotGameSelected;
}

bool LikelyToLapse::lobbyIconFooterEnabled(const std::string& key)
{
    if (!current)
        return false;
    return !current->isSlotGameSelected || key == current->gameKey;
}

std::string LikelyToLapse::getLTLBundleDefaultResourcePath()
{
    return std::string(LTL_TEMPLATE_DIR) + LTL_SPIN_ICON_PATHNAME;
}

// Callers must make sure that there is a current event; either widget may be null. With 12 of 50
// spins made the label reads "12/50 Spins", or "12/50" without the description.
void LikelyToLapse::SetProgressMeterState(
    const Ref<UIMeterWidget>& meter, const Ref<RichText>& label, bool bShowSpinsDescription)
{
    const int progress = current->spinProgress;
    const int target = current->spinTarget;
    if (label)
        label->setText(formatText(bShowSpinsDescription ? "{0:N0}/{1:N0} Spins" : "{0:N0}/{1:N0}", progress, target));
    if (meter)
        meter->setState(progress, target, false, UIMeterWidget::DEFAULT_MAX_TWEEN_DURATION);
}

void LikelyToLapse::lobbyBundleLoadSuccess(std::string assetPath, Value loaded, Shared<Dict> data) {}

void LikelyToLapse::lobbyBundleLoadFailure(std::string assetPath, Shared<Dict> data)
{
    // Without a current event the static yes-or-no queries answer false, and a running expiration
    // check ends itself at its next tick.
    current = nullptr;
    logError("Failed to download LikelyToLapse asset bundle. Disabling LikelyToLapse.");
}

void LikelyToLapse::resetStaticClassData()
{
    if (current)
        RoutineRunner::instance()->StopCoroutine(EXPIRATION_ROUTINE);
    current = nullptr;
}

void LikelyToLapse::addLtlTimerExpiredEvent(Event<Shared<LikelyToLapse>>::Listener listener)
{
    ltlTimerExpiredEvent.add(std::move(listener));
}

void LikelyToLapse::removeLtlTimerExpiredEvent(const Event<Shared<LikelyToLapse>>::Listener& listener)
{
    ltlTimerExpiredEvent.remove(listener);
}

Ref<SceneObject> LikelyToLapse::loadTemplate(const std::string& templateName)
{
    const std::string path = LTL_TEMPLATE_DIR + templateName;
    const Ref<SceneObject> loaded = SkuResources::loadSkuSpecificResourceTemplate(path);
    if (!loaded)
        logError(formatText("Failed to load template: '{0}'", path));
    return loaded;
}

Ref<SceneObject> LikelyToLapse::instantiateTemplate(
    const std::string& templateName, Ref<SceneObject>& templateField, const Ref<SceneObject>& parent)
{
    // The template is loaded on first use and kept in the caller's field, so later calls reuse it;
    // a failed load is tried again on the next call.
    if (!templateField)
        templateField = loadTemplate(templateName);
    if (!templateField)
        return nullptr;
    // Makes repeated calls for one parent return the same child instead of stacking copies. It
    // relies on an added child carrying the template's name with "(Clone)" after it.
    if (const Ref<SceneObject> existing = CommonSceneObject::findChild(parent, templateName + "(Clone)"))
        return existing;
    return Widgets::addChild(parent, templateField);
}

Ref<SceneObject> LikelyToLapse::loadInGameIconTemplate(const Ref<SceneObject>& anchor)
{
    return current ? current->instantiateTemplate(LTL_SPIN_ICON_PATHNAME, current->inGameIconTemplate, anchor)
                   : nullptr;
}

void LikelyToLapse::loadLobbySelectInfoTemplate()
{
    if (lobbySelectInfo)
        return;
    const Ref<SceneObject> panel =
        instantiateTemplate(LTL_LOBBY_SELECT_INFO_NAME, lobbySelectInfoTemplate, Overlay::instance()->sceneObject());
    lobbySelectInfo = panel ? panel->component<LTLLobbySelectInfo>() : nullptr;
}

void LikelyToLapse::addGameSelectToLobbyOption(const Ref<SceneObject>& lobbyOption)
{
    instantiateTemplate(LTL_LOBBY_GAME_SELECT_NAME, lobbyGameOptionSelectTemplate, lobbyOption);
}

void LikelyToLapse::addLTLProgressIconToLobbyOption(const Ref<SceneObject>& lobbyOption)
{
    instantiateTemplate(LTL_LOBBY_PROGRESS_ICON_NAME, lobbyLTLProgressIconTemplate, lobbyOption);
}

void LikelyToLapse::deleteMachineSelectTemplate(const Ref<SceneObject>& lobbyOption)
{
    if (const Ref<SceneObject> marker = CommonSceneObject::findChild(lobbyOption, LTL_LOBBY_GAME_SELECT_CLONE_NAME))
        destroy(marker);
}

// Destroys the select panel but not the markers on the tiles, which deleteMachineSelectTemplate
// removes one tile at a time. The cleared fields make the next instantiateTemplate call load
// afresh. With doSelectionTemplatesOnly the templates of the progress icon and the in-game icon
// are kept for the play that follows a choice.
void LikelyToLapse::releaseLoadedTemplates(bool doSelectionTemplatesOnly)
{
    if (lobbySelectInfo)
        destroy(lobbySelectInfo->sceneObject());
    lobbySelectInfoTemplate = nullptr;
    lobbySelectInfo = nullptr;
    lobbyGameOptionSelectTemplate = nullptr;
    if (doSelectionTemplatesOnly)
        return;
    lobbyLTLProgressIconTemplate = nullptr;
    inGameIconTemplate = nullptr;
}

void LikelyToLapse::setSelectedGame(const Ref<LobbyOptionButtonActive>& button)
{
    const Shared<LobbyGame> game = button && button->option ? button->option->game : nullptr;
    // A button without a game, or the machine already marked, changes nothing.
    if (!game || game->keyName == gameKey)
        return;
    // gameKey still names the earlier machine here, which is how its tile is found; for that
    // reason the new key is stored last.
    unselectCurrentlySelectedGame();
    enableSelectedStateVisuals(button, true);
    if (lobbySelectInfo)
        lobbySelectInfo->enablePlayButton(true);
    gameKey = game->keyName;
}

void LikelyToLapse::unselectCurrentlySelectedGame()
{
    if (const Ref<LobbyOptionButtonActive> button = mainLobbyButtonFor(gameKey))
        enableSelectedStateVisuals(button, false);
}

void LikelyToLapse::enableSelectedStateVisuals(const Ref<LobbyOptionButtonActive>& button, bool doEnable)
{
    if (!button)
        return;
    if (const Ref<SceneObject> marker =
            CommonSceneObject::findChild(button->sceneObject(), LTL_LOBBY_GAME_SELECT_CLONE_NAME)) {
        if (const Ref<LTLLobbyMachineSelect> select = marker->component<LTLLobbyMachineSelect>())
            select->showOptionAsSelected(doEnable);
    }
    // The sparkles follow the choice even on a tile that has no marker.
    button->enableSparkles(doEnable);
}

void LikelyToLapse::finalizeGameSelectionAndPlayGame()
{
    // Set before the lobby is changed, since isInGameSelectionMode and lobbyIconFooterEnabled read
    // this flag.
    isSlotGameSelected = true;
    unselectCurrentlySelectedGame();
    if (const auto lobby = MainLobby::jxt())
        lobby->enableLikelyToLapseSelectMode(false);
    releaseLoadedTemplates(true);
    LTLSelectGameAction::send(gameKey);
    // A fresh choice is timed from the experiment's length; the server's end time is used only
    // when the event is built from its data. A length of 0 or less leaves the event untimed.
    if (const int length = ExperimentWrapper::LikelyToLapseExperiment::eventLengthSeconds(); length > 0) {
        timer = makeShared<GameTimer>(length);
        startExpirationCheck();
    }
    // Comes after the key, the flag and the timer are in place, so that a progress icon starting
    // on the chosen tile finds a timer to show.
    LobbyInfo::setupAllLobbyOptionButtonsForLTL();
    StatsManager::Instance()->LogMileStone("ltl_progress_start", spinTarget);
    if (const Shared<LobbyGame> game = LobbyGame::find(gameKey))
        game->askInitialBetOrTryLaunch(true);
}

void LikelyToLapse::incrementSpinProgress()
{
    // The spin is counted even without a usable target; the check below then avoids dividing by
    // zero or by the -1 that stands for a missing one.
    const int before = spinProgress++;
    if (spinTarget <= 0)
        return;
    const float oldShare = static_cast<float>(before) / static_cast<float>(spinTarget);
    const float newShare = static_cast<float>(spinProgress) / static_cast<float>(spinTarget);
    for (const float percent : milestonePercents) {
        // A milestone counts on the spin that crosses it. With a target of 50 and a milestone of
        // 0.5, say, spin 25 goes from 0.48 to 0.5 and counts, while spin 26 starts at 0.5 and is
        // skipped.
        if (oldShare >= percent || newShare < percent)
            continue;
        const Ref<SpinPanelJXT> panel = SpinPanel::jxt();
        if (panel && panel->ltlIcon) {
            StatsManager::Instance()->LogMileStone(formatText("ltl_progress_{0}", percent), spinProgress);
            panel->ltlIcon->startWiggle();
        }
        // One spin reports one milestone at most, the first in the list that it crossed.
        return;
    }
}

void LikelyToLapse::startExpirationCheck()
{
    const Ref<RoutineRunner> runner = RoutineRunner::instance();
    // The routine goes by one shared name, so an earlier check is stopped before the new one takes
    // its place.
    runner->StopCoroutine(EXPIRATION_ROUTINE);
    runner->StartCoroutine(EXPIRATION_ROUTINE, checkForLTLExpiration());
}

Routine LikelyToLapse::checkForLTLExpiration()
{
    while (true) {
        co_yield RuxoWaitForSeconds(1);
        // A reset stops this routine, and a later login makes another event.
        const Shared<LikelyToLapse> event = current;
        // The comparison with this keeps a check left from an earlier event from expiring the one
        // that replaced it.
        if (!event || event.get() != this || !event->timer)
            co_return;
        if (event->timer->isExpired() && !event->isLTLOver) {
            // The progress dialog closes first, then the listeners hide their icons, and only then
            // is the closing dialog requested.
            if (const Ref<LTLDialogProgress> open = LTLDialogProgress::instance)
                open->closeButtonClicked();
            event->ltlTimerExpiredEvent(event);
            LTLDialogOver::showDialog(false);
            co_return;
        }
    }
}

void LikelyToLapse::processGiftOutcomeEvent(Shared<JSON> data)
{
    // Set first, so that the lobby icon's update sees the end and isActive stays true even once
    // the timer has run out.
    isLTLOver = true;
    if (const Ref<ReelGame> game = ReelGame::activeGame())
        game->stopSpin();
    if (const Ref<SpinPanelJXT> panel = SpinPanel::jxt())
        panel->deleteLikelyToLapseUI();
    // Otherwise the clock, still running, could later fire the expiry event for a challenge
    // already completed.
    RoutineRunner::instance()->StopCoroutine(EXPIRATION_ROUTINE);
    // Kept in a field because startMysteryGift needs it later, when the completion dialog gives
    // its answer.
    initialBet = data->getLong("initial_bet");
    StatsManager::Instance()->LogMileStone("ltl_progress_completion", static_cast<int>(initialBet));
    LTLDialogComplete::showDialog(
        Dict::create(D::DATA, data, D::CALLBACK, DialogBase::AnswerDelegate{this, &LikelyToLapse::startMysteryGift}),
        false);
}

// Runs as the completion dialog's answer. The data is processed as a slot outcome, then the first
// entry of MysteryGift::outcomes is opened with the stored bet. The list is cleared in either
// case, so that no gift is left over for a later outcome.
void LikelyToLapse::startMysteryGift(Shared<Dict> args)
{
    const Shared<JSON> data = args ? args->get<Shared<JSON>>(D::DATA) : nullptr;
    if (data) {
        SlotOutcome outcome(data);
        outcome.processMysteryGifts();
    }
    if (!MysteryGift::outcomes.empty())
        MysteryGiftBaseDialog::showDialog(MysteryGift::outcomes.front(), initialBet);
    MysteryGift::outcomes.clear();
    // The event let the player into the chosen machine even if it was still locked for them. Such
    // a player is now sent back to the lobby, while one who has unlocked the machine may stay.
    if (isPlayingChosenGame() && isLTLGameLocked()) {
        GenericDialog::showDialog(Dict::create(D::TITLE, "Thanks for Playing", D::MESSAGE,
            "You will now be returned to the Lobby.", D::CALLBACK,
            DialogBase::AnswerDelegate{this, &LikelyToLapse::returnToLobby}, D::SHOW_CLOSE_BUTTON, false));
    }
}

void LikelyToLapse::returnToLobby(Shared<Dict> args)
{
    // Put on the to-do list rather than called directly, since this runs as a dialog's answer and
    // the return has to wait for the dialog to close.
    ToDoList::addFunction(&LobbyLoader::returnToLobbyAfterDialogCloses);
}

bool LikelyToLapse::isLTLGameLocked() const
{
    const Shared<LobbyGame> game = gameKey.empty() ? nullptr : LobbyGame::find(gameKey);
    // An empty or unknown key counts as not locked, so it sends nobody to the lobby.
    return game && !game->isUnlocked;
}

void LikelyToLapse::notifyChallengeOverShown()
{
    LTLEventOverSeenAction::send();
}

} // namespace casino
