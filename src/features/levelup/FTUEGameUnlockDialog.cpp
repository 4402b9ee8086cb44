/*
 * Decides how a new player gets machines unlocked, and runs the dialog in which they are chosen.
 * The static half holds the configured keys, builds the list of machines to offer and, in
 * showDialog, unlocks at once, stores the arguments until the first spin or opens the dialog. The
 * instance half fills its pages from that same static list and gathers the picks in
 * _selectedGames. Both ways of unlocking call openForGood for each machine and then sendChoice
 * once. The key list and the pinned key have to be set before setupGameList, which builds from
 * them.
 */
#include "features/levelup/FTUEGameUnlockDialog.h"

#include "app/loading/Loading.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/PageScroller.h"
#include "features/levelup/SelectGameUnlockDialog.h"
#include "features/levelup/unlock/FTUEGameUnlockPanel.h"
#include "lobby/MainLobby.h"
#include "lobby/data/GameExperience.h"
#include "lobby/data/LobbyGame.h"
#include "lobby/data/LobbyInfo.h"
#include "lobby/data/LobbyOption.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "server/actions/PlayerAction.h"
#include "services/experiments/ExperimentWrapper.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(FTUEGameUnlockDialog, DialogBase);
REGISTER_RESET(FTUEGameUnlockDialog);

using FtueMode = ExperimentWrapper::Ftue::FtueMode;

void FTUEGameUnlockDialog::describe(Description<FTUEGameUnlockDialog>& type)
{
    type.field("animationRoot", &FTUEGameUnlockDialog::animationRoot)
        .field("pageScroller", &FTUEGameUnlockDialog::pageScroller)
        .field("unlockButton", &FTUEGameUnlockDialog::unlockButton)
        .field("unlockButtonLabel", &FTUEGameUnlockDialog::unlockButtonLabel)
        .field("numUnlockSubtitleLabel", &FTUEGameUnlockDialog::numUnlockSubtitleLabel)
        .field("pinnedUnlockSubtitleLabel", &FTUEGameUnlockDialog::pinnedUnlockSubtitleLabel)
        .field("columnLeft", &FTUEGameUnlockDialog::columnLeft)
        .field("columnRight", &FTUEGameUnlockDialog::columnRight)
        .field("disabledColor", &FTUEGameUnlockDialog::disabledColor)
        .method("unlockGamesClicked", &FTUEGameUnlockDialog::unlockGamesClicked);
}

void FTUEGameUnlockDialog::setupFtueGameList(const List<std::string>& gameList)
{
    ftueGameList = gameList;
}

void FTUEGameUnlockDialog::setupForcedUnlockList(const List<std::string>& gameList)
{
    forcedUnlockGames = gameList;
}

void FTUEGameUnlockDialog::setupGameList()
{
    // With no keys configured this returns before hasListBeenBuilt is set, so a later showDialog
    // calls it again.
    if (ftueGameList.empty())
        return;
    ftueGamesToDisplay.clear();
    hasListBeenBuilt = true;
    numUnlockableGames = 0;
    const Shared<LobbyInfo> lobby = LobbyInfo::find(LobbyInfo::Type::MAIN);
    if (!lobby) {
        logError("FTUEGameUnlockDialog -- setupGameList -- lobby info is null....");
        return;
    }
    for (const Shared<LobbyOption>& option : lobby->allLobbyOptions) {
        const Shared<LobbyGame>& game = option->game;
        // The pinned machine is shown once, at the end, and can never be chosen.
        if (game && game->canBeUnlockedFtue() && ftueGameList.contains(game->keyName)
            && game->keyName != pinnedUnlockedGame && !ftueGamesToDisplay.contains(game)) {
            ftueGamesToDisplay.push_back(game);
            // Counts only machines that can be chosen. With 4 of them and a valid pinned one, the
            // list has 5 pages but the count stays 4, and showDialog compares that count with the
            // unlocks wanted.
            ++numUnlockableGames;
        }
    }
    if (!pinnedUnlockedGame.empty()) {
        const Shared<LobbyOption> pinned = LobbyOption::activeGameOption(pinnedUnlockedGame);
        if (pinned && pinned->game && pinned->game->isUnlocked) {
            ftueGamesToDisplay.push_back(pinned->game);
            isPinnedUnlockValid = true;
        }
    }
    // Lowest unlock level first; the sort is stable, so machines of equal level stay in the order
    // they were added.
    std::stable_sort(ftueGamesToDisplay.begin(), ftueGamesToDisplay.end(),
        [](const Shared<LobbyGame>& a, const Shared<LobbyGame>& b) { return gameListSortFunction(a, b) < 0; });
}

// Three-way result: levels 5 and 8 give -1, 8 and 5 give 1, equal levels give 0. The sort above
// turns it into a strict less-than by testing for a negative value.
int FTUEGameUnlockDialog::gameListSortFunction(const Shared<LobbyGame>& one, const Shared<LobbyGame>& two)
{
    return one->unlockLevel() < two->unlockLevel() ? -1 : one->unlockLevel() > two->unlockLevel() ? 1 : 0;
}

bool FTUEGameUnlockDialog::shouldShowDialog()
{
    return !ftueGameList.empty();
}

// Changes the state on this side only, so callers have to follow up with sendChoice. Neither the
// machine nor its xp may be null.
void FTUEGameUnlockDialog::openForGood(const Shared<LobbyGame>& game)
{
    game->xp->isPermanentUnlock = true;
    game->xp->isPendingPlayerUnlock = false;
    game->setIsUnlocked();
    // A machine open now is no longer one to choose, or a later choice would offer it again.
    SelectGameUnlockDialog::removeGameFromLists(game);
}

void FTUEGameUnlockDialog::sendChoice(const List<std::string>& keys, const std::string& eventId)
{
    PlayerAction::selectGameUnlock(keys, eventId);
    ToDoList::addFunction(&MainLobby::refresh);
    // Both callers open the machines before they get here, so the sort works on the new state.
    reSortMainLobby();
}

// AUTO_SELECT unlocks the configured machines without a dialog, ON_LOAD_SELECT opens the dialog
// now, and PLAY_THEN_SELECT does so only once a spin has been made. Outside the experiment or in
// another mode nothing happens.
void FTUEGameUnlockDialog::showDialog(const std::string& feature, const std::string& eventId, int numUnlocks,
    const std::optional<List<std::string>>& preSelectedGameList)
{
    if (!ExperimentWrapper::Ftue::isInExperiment())
        return;
    const FtueMode mode = ExperimentWrapper::Ftue::currentMode();
    if (mode == FtueMode::AUTO_SELECT) {
        List<Shared<LobbyGame>> forced;
        List<std::string> keys;
        for (const std::string& key : forcedUnlockGames) {
            // Empty keys and keys without an active machine are dropped, which lowers the count
            // compared below: 3 keys with one dropped leave 2, so a server that wants 3 gets no
            // unlock at all.
            const Shared<LobbyOption> option = key.empty() ? nullptr : LobbyOption::activeGameOption(key);
            if (!option || !option->game)
                continue;
            logWarning("forcing game unlock " + key);
            forced.push_back(option->game);
            keys.push_back(key);
        }
        // Machines opened here but not sent would stay locked on the server, so a count that does not match
        // opens none.
        if (keys.count() != numUnlocks) {
            logWarning(formatText("FTUEGameUnlockDialog -- forced unlocking {0} games, but server wants {1} games.",
                keys.count(), numUnlocks));
            return;
        }
        for (const Shared<LobbyGame>& game : forced)
            openForGood(game);
        return sendChoice(keys, eventId);
    }
    if (mode != FtueMode::ON_LOAD_SELECT && mode != FtueMode::PLAY_THEN_SELECT)
        return;
    if (!hasListBeenBuilt)
        setupGameList();
    const Shared<Dict> args =
        Dict::create(D::EVENT_ID, eventId, D::VALUES, numUnlocks, D::TYPE, feature, D::IS_LOBBY_ONLY_DIALOG, true);
    // D::DATA is written either way; an empty Value stands for no preselection, and init
    // recognises it by its type.
    if (preSelectedGameList)
        (*args)[D::DATA] = *preSelectedGameList;
    else
        (*args)[D::DATA] = Value();
    // The arguments wait here until showQueuedFtue. Another call before the first spin replaces
    // them, so only the latest event is kept.
    if (mode == FtueMode::PLAY_THEN_SELECT && GameExperience::totalSpinCount == 0) {
        queuedArgs = args;
        isFtueWaiting = true;
        return;
    }
    // The unlock button needs exactly numUnlocks picks and is the only way out of the dialog. With
    // 2 machines for 3 unlocks the player could never finish, so the dialog isn't shown.
    if (numUnlockableGames >= numUnlocks)
        showDialogForReal(args);
    else
        logWarning(formatText("FTUEGameUnlockDialog -- there are only {0} games that can be unlocked, and the server "
                              "requires {1} unlocks.",
            numUnlockableGames, numUnlocks));
}

void FTUEGameUnlockDialog::showDialogForReal(const Shared<Dict>& args)
{
    Dialog::instance()->showDialogAfterDownloadingTextures(DIALOG_TYPE, COLUMN_IMAGE, args, false, true);
}

void FTUEGameUnlockDialog::showQueuedFtue()
{
    if (!queuedArgs)
        return;
    showDialogForReal(queuedArgs);
    // Dropping the arguments makes a repeated call return at the top instead of opening the dialog
    // twice.
    queuedArgs = nullptr;
    isFtueWaiting = false;
}

void FTUEGameUnlockDialog::reSortMainLobby()
{
    const Shared<LobbyInfo> lobby = LobbyInfo::find(LobbyInfo::Type::MAIN);
    if (!lobby) {
        logWarning("Could not find main lobby for sorting after FTUE unlock.");
        return;
    }
    // Only unpinnedOptions is reordered; options that compare equal keep their relative order.
    std::stable_sort(lobby->unpinnedOptions.begin(), lobby->unpinnedOptions.end(),
        [](const Shared<LobbyOption>& a, const Shared<LobbyOption>& b) { return LobbyOption::sortByUnlock(a, b) < 0; });
}

void FTUEGameUnlockDialog::init()
{
    eventID = dialogArgs->getWithDefault(D::EVENT_ID, std::string());
    numUnlocks = dialogArgs->getWithDefault(D::VALUES, 0);
    // numUnlocks has to be read before these calls: at its initial 0, an empty selection would
    // already count as complete.
    setUnlockButtonState();
    setSubtitles();
    numUnlockSubtitleLabel->setText(
        Localize::text("jxt_ftue_select_unlocks_{0}", numUnlocks - static_cast<int>(_selectedGames.count())));
    // Three cases: a missing key gives an empty list, a list of strings is copied, and any other
    // value, such as the empty one from showDialog, gives nullopt.
    if (!dialogArgs->containsKey(D::DATA))
        preSelectedGames = List<std::string>{};
    else if (const auto* keys = dialogArgs->find(D::DATA); keys && keys->is<List<std::string>>())
        preSelectedGames = keys->as<List<std::string>>();
    else
        preSelectedGames = std::nullopt;
    pageScroller->dialog = this;
    // The scroller gets onCreateGamePanel as its callback, which reads preSelectedGames, so that
    // list is settled first.
    pageScroller->init(ftueGamesToDisplay.count(), {this, &FTUEGameUnlockDialog::onCreateGamePanel});
    // Both columns use index 0, the single COLUMN_IMAGE that showDialogForReal requests.
    downloadedTextureToRenderer(columnLeft, 0);
    downloadedTextureToRenderer(columnRight, 0);
    StartCoroutine(hideDuringInit());
}

// Leaves the content active for three frames before hiding it. The hasLoaded test matters when
// loading ends within those frames: without it, this routine would hide what
// showWhenLoadingFinished has just shown.
Routine FTUEGameUnlockDialog::hideDuringInit()
{
    for (int i = 0; i < 3; ++i)
        co_yield nextFrame;
    if (!hasLoaded)
        animationRoot->setActive(false);
}

void FTUEGameUnlockDialog::onFadeInComplete()
{
    DialogBase::onFadeInComplete();
    // Without machines there is nothing to pick, so the dialog closes itself instead of waiting
    // for a choice.
    if (ftueGamesToDisplay.empty())
        return Dialog::close(this);
    StartCoroutine(showWhenLoadingFinished());
}

Routine FTUEGameUnlockDialog::showWhenLoadingFinished()
{
    while (Loading::isLoading())
        co_yield nextFrame;
    hasLoaded = true;
    animationRoot->setActive(true);
}

bool FTUEGameUnlockDialog::selectGame(const Shared<LobbyGame>& game)
{
    // With numUnlocks at 2, the third pick is refused and the selection stays as it was.
    // Duplicates aren't checked, so selecting one machine twice would use up two places.
    if (_selectedGames.count() >= numUnlocks)
        return false;
    _selectedGames.push_back(game);
    setUnlockButtonState();
    setSubtitles();
    return true;
}

void FTUEGameUnlockDialog::deselectGame(const Shared<LobbyGame>& game)
{
    // A machine that isn't selected leaves the list unchanged; the button and texts are refreshed
    // in either case.
    std::erase(_selectedGames, game);
    setUnlockButtonState();
    setSubtitles();
}

void FTUEGameUnlockDialog::setUnlockButtonState()
{
    const bool isComplete = _selectedGames.count() == numUnlocks;
    unlockButton->setClickable(isComplete);
    unlockButtonLabel->setColor(isComplete ? Color::white() : disabledColor);
}

// Shows how many picks are left: 3 unlocks with 1 pick show 2. The pinned line is hidden once the
// choice is complete and comes back after a deselect if the pinned machine is valid.
void FTUEGameUnlockDialog::setSubtitles()
{
    if (_selectedGames.count() == numUnlocks) {
        numUnlockSubtitleLabel->setText(Localize::text("jxt_ftue_click_play_now"));
        pinnedUnlockSubtitleLabel->sceneObject()->setActive(false);
        return;
    }
    if (isPinnedUnlockValid)
        pinnedUnlockSubtitleLabel->sceneObject()->setActive(true);
    numUnlockSubtitleLabel->setText(
        Localize::text("jxt_ftue_select_unlocks_{0}", numUnlocks - static_cast<int>(_selectedGames.count())));
}

void FTUEGameUnlockDialog::onCreateGamePanel(Ref<SceneObject> panel, int page)
{
    const Ref<FTUEGameUnlockPanel> gamePanel = panel->componentInChildren<FTUEGameUnlockPanel>(Include::Inactive);
    // The page number is an index into ftueGamesToDisplay, so a page past its end is left
    // unfilled.
    if (!gamePanel || page >= ftueGamesToDisplay.count())
        return;
    const Shared<LobbyGame>& game = ftueGamesToDisplay[page];
    gamePanel->initPage(game, this);
    // A preselected machine goes through the panel's own click handler; the isSelected test keeps
    // one that is already picked from being clicked again.
    if (preSelectedGames && preSelectedGames->contains(game->keyName) && !gamePanel->isSelected())
        gamePanel->selectButtonClicked();
}

void FTUEGameUnlockDialog::unlockGamesClicked()
{
    List<std::string> keys;
    // Opens every picked machine before the single sendChoice, so the server gets one list and the
    // lobby is sorted once.
    for (const Shared<LobbyGame>& game : _selectedGames) {
        keys.push_back(game->keyName);
        openForGood(game);
    }
    sendChoice(keys, eventID);
    Dialog::close(this);
}

void FTUEGameUnlockDialog::resetStaticClassData()
{
    ftueGamesToDisplay.clear();
    // Makes the next showDialog build the list again from the keys set by then.
    hasListBeenBuilt = false;
    ftueGameList.clear();
    isFtueWaiting = false;
    queuedArgs = nullptr;
    numUnlockableGames = 0;
    pinnedUnlockedGame.clear();
}

} // namespace casino
