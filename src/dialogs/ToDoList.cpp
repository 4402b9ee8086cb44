/*
 * Keeps dialogs and functions in one list and starts at most one of them per pass. addToDo() fixes
 * an entry's flags from the state of that moment and finds its place; startNext() picks a
 * candidate; start() runs the function, or loads the dialog's template and hands it to the Dialog
 * stack. The entry stays in the list until removeItem() takes it out and lets the next one start.
 * Autospins, a spent arrival and the way to a machine merely hold entries back, so startNext() has
 * to run again once such a hold ends.
 */
#include "dialogs/ToDoList.h"

#include "app/GameState.h"
#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "app/player/SlotsPlayer.h"
#include "core/game/DialogRequests.h"
#include "core/input/Input.h"
#include "devtools/DevGUI.h"
#include "dialogs/DialogType.h"
#include "features/friends/AntisocialDialog.h"
#include "features/friends/MFSDialog.h"
#include "features/inbox/InboxDialog.h"
#include "features/promotions/MOTDFramework.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/text/Localize.h"
#include "platform/base/Format.h"
#include "platform/base/Reset.h"
#include "sdk/analytics/Crittercism.h"
#include "sdk/analytics/StatsManager.h"
#include "sdk/services/Packages.h"
#include "services/experiments/ExperimentWrapper.h"
#include "slots/games/SlotBaseGame.h"
#include "store/buypage/BuyCreditsTwiceDialog.h"

#include <algorithm>
#include <utility>

namespace casino {

namespace {

// Made by instance() on first use. After resetStaticClassData() the next use begins with an empty
// list and fresh arrival marks.
Shared<ToDoList> theQueue;
/// A queued function is running: what it queues comes of the queue's own turn, not of a press or a dialog's answer.
bool isRunningFunction = false;
/// Set by ToDoList::ByItself.
bool isQueuingByItself = false;

/// A value of another kind counts as absent.
template <typename T>
T argumentOr(const Shared<Dict>& args, D key, T fallback)
{
    return args ? args->valueOr(key).valueOr(fallback) : fallback;
}

bool needsSocialLogin(const std::string& key, const Shared<Dict>& args)
{
    if (SlotsPlayer::isFacebookUser())
        return false;
    // The charms tab opens without a login. An inbox with no D::TYPE counts as Tab::NONE and so
    // needs one, like the other tabs.
    if (key == "inbox")
        return argumentOr(args, D::TYPE, InboxDialog::Tab::NONE) != InboxDialog::Tab::CHARMS;
    return key == "send_to_friends" || key == "mfs_enhanced";
}

/// A press of the player's, or of the developer's on the developer panel, now.
bool isPressed()
{
    return Input::GetMouseButtonDown(0) || Input::GetMouseButtonUp(0) || Input::anyKeyDown() || Input::touchCount() > 0
        || DevGUI::isActive();
}

bool areAutospinsRunning()
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    return game && game->hasAutoSpinsRemaining();
}

bool becomesRebuyOffer(const std::string& key)
{
    return key == "buy_credits_confirm" && ExperimentWrapper::BuyUpsellRebuy::isInExperiment()
        && BuyCreditsTwiceDialog::isPrimed();
}

/// The arguments of the message that stands in for a purchase dialog; none when purchases can be made.
Shared<Dict> purchaseRefusal(bool shouldStack)
{
    const auto message = [shouldStack](const char* titleKey, const char* messageKey) {
        return Dict::create(
            D::TITLE, Localize::text(titleKey), D::MESSAGE, Localize::text(messageKey), D::STACK, shouldStack);
    };

    if (!Glb::ALLOW_CREDITS_PURCHASE)
        return message("disallow_credits_dialog_title", "disallow_credits_dialog_message");
    if (sdk::Packages::PaymentsManagerEnabled())
        return nullptr;
    // Counted only when purchases are allowed but the payments manager is not enabled; the refusal
    // above returns before this.
    StatsManager::Instance()->LogCount("debug", "purchasing", "products_failed");
    return message("error", "products_failed");
}

// The last gate before start(). An immediate entry skips the idle check, but still waits for a
// running animation and, if it is a dialog, for the Dialog stack to exist. With nothing in
// progress the game must be idle.
bool mayStart(const ToDoList::Queued& candidate, bool isAnotherInProgress)
{
    if (Dialog::isAnimating() || (candidate.dialogType && !Dialog::instance()))
        return false;
    if (candidate.showImmediately)
        return true;
    if (!isAnotherInProgress)
        return Glb::isNothingHappening();
    // Over an entry in progress only a dialog that may stack can start, and not during a purchase.
    // A function has no dialog type, so it waits here.
    return candidate.dialogType && !sdk::Packages::PaymentsPurchaseInProgress()
        && argumentOr(candidate.args, D::STACK, true);
}

} // namespace

REGISTER_RESET(ToDoList);

// The friend selector's one row serves all its uses, and of them only its offer to send credits comes so, at a return
// from a machine; a charm to share or friends to invite are the player's.
bool ToDoList::comesUnasked(const DialogType& type, const Shared<Dict>& args)
{
    // Without a D::TYPE the mode counts as INVITE, which is the player's own doing and no arrival
    // prompt.
    if (type.keyName() == MFSDialog::DIALOG_TYPE_KEY)
        return argumentOr(args, D::TYPE, MFSDialog::Mode::INVITE) == MFSDialog::Mode::CREDITS;
    return type.isArrivalPrompt();
}

bool ToDoList::Queued::isRunnableHere() const
{
    return !isLobbyOnly || GameState::isMainLobby();
}

// Keeps the earlier value so that guards can nest: an inner one puts back true, and only the
// outermost returns the flag to false.
ToDoList::ByItself::ByItself()
    : wasByItself(std::exchange(isQueuingByItself, true))
{
}

ToDoList::ByItself::~ByItself()
{
    isQueuingByItself = wasByItself;
}

// Checked from the strongest word to the weakest. A living ByItself overrules everything; then a
// running function is judged by isQueuingAnswer alone, so a finger that happens to be down in the
// same frame does not turn its dialogs into answers.
bool ToDoList::isQueuingInAnswer()
{
    if (isQueuingByItself)
        return false;
    // A press of the player's, or of the developer's on the developer panel, or the answer of the closing dialog.
    if (isRunningFunction)
        return instance()->isQueuingAnswer;
    const Held<Dialog> stack = Dialog::instance();
    return isPressed() || (stack && stack->isClosing) || instance()->isQueuingAnswer;
}

// The flag covers the whole synchronous chain through addToDo() and startNext(), so it must be set
// before the call and cleared only after it. addToDo() turns it into the entry's own flags, which
// outlast it.
void ToDoList::addDialogInAnswer(Shared<DialogType> dialogType, Shared<Dict> args, bool showImmediately)
{
    const Shared<ToDoList> list = instance();
    list->isQueuingAnswer = true;
    addDialog(std::move(dialogType), std::move(args), showImmediately);
    list->isQueuingAnswer = false;
}

void ToDoList::beginArrival()
{
    const Shared<ToDoList> list = instance();
    // The first call changes nothing but this mark: a dialog that opened over the loading screen
    // has already used the turn of the first arrival, and resetting isArrivalShown here would
    // grant a second one.
    if (!list->hasLobbyCome) {
        list->hasLobbyCome = true;
        return;
    }
    list->isArrivalShown = false;
    // With 3 lists asked for so far the mark is 3, and a kept-back message waits for the answer to
    // a later one. Both marks are set before startNext(), which reads them.
    list->arrivalListMark = MOTDFramework::listsAskedSoFar();
    list->startNext();
}

// Before the lobby first comes up, the start's dialogs open over the loading screen, and they are the start's.
bool ToDoList::isAtArrival() const
{
    return GameState::isMainLobby() || !hasLobbyCome;
}

bool ToDoList::isHeldForAutospins(const Queued& entry)
{
    return entry.dialogType && !entry.isStarted && !entry.showImmediately && !entry.isPlayersAsk
        && areAutospinsRunning();
}

// A started entry passes as soon as the holds on the first line are clear, which is why hasTask()
// counts it while hasUnstartedTask() has to leave it out.
bool ToDoList::isRunnable(const Queued& entry) const
{
    if (!entry.isRunnableHere() || isHeldForAutospins(entry) || entry.isHeldForPlay)
        return false;
    if (entry.isStarted || !entry.isArrivalPrompt)
        return true;
    // Once kept back, a prompt may open in the main lobby alone, and only while this arrival's
    // turn is still free.
    if (entry.isKeptBack)
        return GameState::isMainLobby() && !isArrivalShown && !isAwaitingOffer(entry);
    // Away from an arrival, as in a machine, prompts are not rationed.
    return !isAtArrival() || !isArrivalShown;
}

// What the player did since a message was kept back may have made it pointless, as collecting the daily bonus makes
// the Super Streak's introduction: the server then offers it no longer. Each return asks for the list afresh.
bool ToDoList::isAwaitingOffer(const Queued& entry) const
{
    return !entry.motdKey.empty() && !MOTDFramework::hasAnsweredListAfter(arrivalListMark);
}

bool ToDoList::isWithdrawn(const Queued& entry) const
{
    return entry.isKeptBack && !entry.isStarted && !entry.motdKey.empty() && GameState::isMainLobby()
        && MOTDFramework::hasAnsweredListAfter(arrivalListMark) && !MOTDFramework::isStillOffered(entry.motdKey);
}

// Takes [prompt, function, owed dialog] to the owed dialog, passing over the function. When that
// dialog starts it uses the arrival's turn, unless it is an answer, and the next pass of
// startNext() marks the prompt as kept back. If no such dialog follows, the entry at `index` is
// its own candidate.
Shared<ToDoList::Queued> ToDoList::candidateAfter(int index) const
{
    const Shared<Queued>& entry = queue[index];
    if (!entry->isArrivalPrompt || !isAtArrival())
        return entry;
    for (int i = index + 1; i < queue.count(); ++i) {
        const Shared<Queued>& later = queue[i];
        if (later->dialogType && !later->isStarted && !later->isArrivalPrompt && later->isRunnableHere()
            && !isHeldForAutospins(*later))
            return later;
    }
    return entry;
}

// Functions and answers leave the arrival's turn free. The turn is spent when the entry starts,
// before its template has loaded, so that nothing queued meanwhile can claim it too.
void ToDoList::noteStarting(Queued& entry)
{
    if (!entry.dialogType || entry.isAnswer || !isAtArrival() || isArrivalShown)
        return;
    isArrivalShown = true;
    logInfo(formatText("ToDoList -- {0} is this arrival's dialog", entry.dialogType->keyName()));
}

Shared<ToDoList> ToDoList::instance()
{
    if (!theQueue)
        theQueue = makeShared<ToDoList>();
    return theQueue;
}

void ToDoList::resetStaticClassData()
{
    theQueue = nullptr;
}

void ToDoList::addDialog(const std::string& dialogTypeKey, Shared<Dict> args, bool showImmediately)
{
    addDialog(DialogType::find(dialogTypeKey), std::move(args), showImmediately);
}

void ToDoList::addDialog(Shared<DialogType> dialogType, Shared<Dict> args, bool showImmediately)
{
    if (!dialogType) {
        logError("ToDoList.addDialog(): null passed in for dialogType.");
        return;
    }
    dialogType->applyTheme(args);

    // Each of these two swaps ends the call: the other dialog is shown through its own class, and
    // nothing of the requested type is queued.
    if (needsSocialLogin(dialogType->keyName(), args)) {
        AntisocialDialog::showDialog(setStackArgs(args));
        return;
    }
    if (becomesRebuyOffer(dialogType->keyName())) {
        BuyCreditsTwiceDialog::showDialog(args);
        return;
    }
    if (dialogType->isPurchaseDialog()) {
        // D::STACK is read before setStackArgs() fills in false, so a refusal for a dialog that
        // did not give the key may stack over an open one.
        if (const Shared<Dict> refusal = purchaseRefusal(argumentOr(args, D::STACK, true))) {
            dialogType = DialogType::find("generic");
            args = refusal;
        }
    }

    args = setStackArgs(args);
    // D::SHOW_IMMEDIATELY in the arguments wins over the parameter. A refusal carries no such key,
    // so there the parameter decides.
    addDialogAfterVipCheck(dialogType, {}, args, false, argumentOr(args, D::SHOW_IMMEDIATELY, showImmediately));
}

void ToDoList::addDialogAfterVipCheck(
    const Shared<DialogType>& dialogType, const ToDoListDelegate&, Shared<Dict> args, bool, bool showImmediately)
{
    Crittercism::LeaveBreadcrumb("Adding dialog to ToDoList: " + dialogType->keyName());
    // showImmediately is passed as isTopOfList too, which keeps the pairing that addToDo() warns
    // about.
    instance()->addToDo(dialogType, {}, std::move(args), showImmediately, showImmediately);
}

void ToDoList::addFunction(const ToDoListDelegate& func, Shared<Dict> args, bool isTopOfList, const char* funcName)
{
    instance()->addToDo(nullptr, func, std::move(args), isTopOfList, false, funcName);
}

// A dictionary that is passed in is changed in place, so its other holders see the new key. Null
// gives a new dictionary.
Shared<Dict> ToDoList::setStackArgs(Shared<Dict> args)
{
    if (!args)
        args = Dict::create();
    if (!args->containsKey(D::STACK))
        args->set(D::STACK, false);
    return args;
}

// The order of the assignments matters: isArrivalPrompt reads isAnswer, and mayStandAsideForPlay()
// reads the type, the arguments, showImmediately and isPlayersAsk.
void ToDoList::addToDo(Shared<DialogType> dialogType, const ToDoListDelegate& func, Shared<Dict> args, bool isTopOfList,
    bool showImmediately, const char* funcName)
{
    // The delegates are held: a function whose object has gone must still run, or it would never remove itself.
    const auto entry = makeShared<Queued>();
    entry->dialogType = std::move(dialogType);
    entry->func = func.held();
    entry->funcName = funcName;
    entry->args = args;
    entry->showImmediately = showImmediately;
    entry->isLobbyOnly = argumentOr(args, D::IS_LOBBY_ONLY_DIALOG, false);
    entry->shouldHideLoading = argumentOr(args, D::SHOULD_HIDE_LOADING, true);
    entry->answerDelegate = argumentOr(args, D::CALLBACK, DialogBase::AnswerDelegate()).held();
    entry->closeDelegate = argumentOr(args, D::CLOSE, DialogBase::CloseDelegate()).held();
    entry->isAnswer = entry->dialogType && isQueuingInAnswer();
    entry->isArrivalPrompt = entry->dialogType && comesUnasked(*entry->dialogType, args) && !entry->isAnswer;
    if (entry->isArrivalPrompt)
        entry->motdKey = argumentOr(args, D::MOTD_KEY, std::string());
    // Not the answer of a dialog that closed by itself: a dialog that autospins closed brings nothing the player asked.
    entry->isPlayersAsk =
        entry->dialogType && !isRunningFunction && !isQueuingByItself && (isPressed() || isQueuingAnswer);
    entry->isHeldForPlay = !playGameKey.empty() && mayStandAsideForPlay(*entry);

    if (showImmediately && !isTopOfList)
        logWarning("ToDoList:: addToDo() :: If showImmediately is set to true, isTopOfList must also be set to true");

    // startNext() may start the entry at once, so a function can have run, and even removed
    // itself, before addFunction() returns.
    queue.insertAt(placeFor(*entry, isTopOfList || showImmediately), entry);
    startNext();
}

// In [started A, function F, dialog B] a new dialog goes to 1, ahead of F but behind nothing else
// that waits; a new function goes to 3, the end; anything for the top goes to 1. Started entries
// are never displaced, and of two entries for the top the later one comes first.
int ToDoList::placeFor(const Queued& entry, bool isTopOfList) const
{
    for (int i = 0; i < queue.count(); ++i) {
        const Queued& other = *queue[i];
        const bool overtakesFunction = entry.dialogType && !other.dialogType;
        if (!other.isStarted && (isTopOfList || overtakesFunction))
            return i;
    }
    return queue.count();
}

void ToDoList::checkForNothingHappening()
{
    instance()->startNext();
}

void ToDoList::startNext()
{
    // Withdrawn messages go before the scan, so the indices below stay valid and no dropped
    // message can become the candidate.
    std::erase_if(queue, [this](const Shared<Queued>& entry) {
        if (!isWithdrawn(*entry))
            return false;
        logInfo(formatText("ToDoList -- {0} is no longer offered, and waits no more", entry->motdKey));
        return true;
    });
    if (queue.empty()) {
        logInfo("ToDoList::_checkForNothingHappening - checkForNothingHappening found nothing in the queue to do");
        return;
    }

    bool isAnotherInProgress = false;
    // Walks past started entries, noting them, and past those that are held, up to the first
    // runnable one. That one settles the pass.
    for (int i = 0; i < queue.count(); ++i) {
        const Shared<Queued>& entry = queue[i];
        if (entry->isStarted) {
            isAnotherInProgress = true;
        } else if (!isRunnable(*entry)) {
            // With every other reason to wait ruled out, what remains is that the arrival's turn
            // is spent. A prompt held for autospins, the lobby or the way to a machine keeps its
            // ordinary standing instead.
            if (entry->isArrivalPrompt && !entry->isKeptBack && entry->isRunnableHere() && !entry->isHeldForPlay
                && !isHeldForAutospins(*entry)) {
                entry->isKeptBack = true;
                logInfo(formatText("ToDoList -- {0} waits for a later arrival", entry->dialogType->keyName()));
            }
        } else {
            const Shared<Queued> candidate = candidateAfter(i);
            if (mayStart(*candidate, isAnotherInProgress))
                start(candidate);
            // Returns even if the candidate may not start, so that later entries do not slip past
            // it. After start() the loop could not go on anyway: a function may have removed
            // itself, and `entry` would refer to a slot that has changed.
            return;
        }
    }
}

// The entry is taken by value, since a function that calls removeFunction() drops the list's own
// hold on it while it still runs.
void ToDoList::start(Shared<Queued> entry)
{
    // Set before anything runs: removeFunction() and removeDialog() find started entries only, and
    // a nested startNext() would otherwise start this one again.
    entry->isStarted = true;
    noteStarting(*entry);

    const Shared<DialogType> type = entry->dialogType;
    if (!type) {
        if (entry->func) {
            // Functions can nest, as when one removes itself and the next starts inside that call.
            // Putting the old value back keeps the flag true until the outermost has returned.
            const bool wasRunningFunction = std::exchange(isRunningFunction, true);
            entry->func(entry->args);
            isRunningFunction = wasRunningFunction;
        } else
            logError("ToDoList queue item has no dialog type or function specified!");
        return;
    }

    // The entry travels under D::TYPE, where both callbacks look for it. Types that are not
    // bundled take the same two paths at once, without a download.
    const Shared<Dict> data = Dict::create(D::TYPE, entry);
    if (type->isBundled()) {
        logInfo(formatText("ToDoList -- onFirstStarted -- dialogType is bundled, downloading resource path: {0}",
            type->resourcePath()));
        AssetBundleManager::load(type->resourcePath(), {this, &ToDoList::dialogBundleDownloadSuccess},
            {this, &ToDoList::dialogBundleDownloadFailure}, data);
    } else if (type->dialogTemplate()) {
        dialogBundleDownloadSuccess(type->resourcePath(), {}, data);
    } else {
        dialogBundleDownloadFailure(type->resourcePath(), data);
    }
}

void ToDoList::dialogBundleDownloadSuccess(std::string assetPath, Value, Shared<Dict> data)
{
    logInfo(formatText("ToDoList -- dialogBundledownloadsuccess -- succeeded in downloading asset: {0}", assetPath));

    const auto entry = argumentOr(data, D::TYPE, Shared<Queued>());
    if (!entry) {
        logError("ToDoList -- dialogBundleDownloadSuccess -- somehow passed a null Queued object through the todo "
                 "list, not starting dialog.");
        return;
    }
    // The lobby was left while its template loaded: it waits for the next visit.
    if (!entry->isRunnableHere()) {
        // Back among the waiting. startNext() passes over it here, because it is not runnable
        // outside the main lobby, and gives the others their chance.
        entry->isStarted = false;
        startNext();
        return;
    }

    const Held<Dialog> stack = Dialog::instance();
    stack->StartCoroutine(
        "create", stack->create(entry->dialogType, entry->args, entry->answerDelegate, entry->closeDelegate));

    // Needs all three: an immediate entry, D::SHOULD_HIDE_LOADING not set to false, and a loading
    // screen that is up.
    if (entry->showImmediately && entry->shouldHideLoading && Loading::isLoading())
        Loading::hide(Loading::LoadingTransactionResult::FAIL);
}

void ToDoList::dialogBundleDownloadFailure(std::string assetPath, Shared<Dict> data)
{
    logError(
        formatText("ToDoList -- dialogBundleDownloadFailure -- failed to download template at path: {0}", assetPath));

    // The failed entry has to leave the list. Left in it as started, it would count as in progress
    // and hold back functions and all dialogs that may not stack.
    if (!data)
        logError(
            formatText("ToDoList -- dialogBundleDownloadFailure -- callback had null data! at path: {0}", assetPath));
    else if (const auto entry = argumentOr(data, D::TYPE, Shared<Queued>()))
        removeItem(entry->dialogType, entry->func, true);
    else
        logError(formatText(
            "ToDoList -- dialogBundleDownloadFailure -- callback had non-Queued data! at path: {0}", assetPath));
}

void ToDoList::removeDialog(const Shared<DialogType>& dialogType)
{
    Crittercism::LeaveBreadcrumb("Removing dialog from ToDoList: " + dialogType->keyName());
    instance()->removeItem(dialogType, {}, false);
}

void ToDoList::removeFunction(const ToDoListDelegate& func)
{
    instance()->removeItem(nullptr, func, false);
}

// Takes out one entry at most, the first that matches. With a dialog open and a second of the same
// type waiting, removeDialog() ends the open one, and the second may then start. Without
// isForceRemove a waiting entry is passed over.
void ToDoList::removeItem(const Shared<DialogType>& dialogType, const ToDoListDelegate& func, bool isForceRemove)
{
    if (queue.empty())
        return;

    for (int i = 0; i < queue.count(); ++i) {
        const Queued& entry = *queue[i];
        // The checks for a set type and a set function keep empty from matching empty: a caller
        // that removes a dialog passes no function, and the dialog entries have none either.
        const bool matches = (entry.dialogType && entry.dialogType == dialogType) || (entry.func && entry.func == func);
        if (matches && (entry.isStarted || isForceRemove)) {
            queue.removeAt(i);
            // startNext() can change the list again, and `entry` refers to a removed element by
            // now, so the loop must end here.
            startNext();
            break;
        }
    }
    if (queue.empty())
        logInfo("The ToDoList queue is empty after removing item.");
}

bool ToDoList::hasTask()
{
    const Shared<ToDoList> list = instance();
    return std::ranges::any_of(list->queue, [&](const Shared<Queued>& entry) { return list->isRunnable(*entry); });
}

bool ToDoList::hasUnstartedTask()
{
    const Shared<ToDoList> list = instance();
    return std::ranges::any_of(
        list->queue, [&](const Shared<Queued>& entry) { return !entry->isStarted && list->isRunnable(*entry); });
}

bool ToDoList::hasDialogToShow()
{
    return std::ranges::any_of(instance()->queue, [](const Shared<Queued>& entry) {
        return entry->dialogType && !entry->isKeptBack && !entry->isHeldForPlay && !isHeldForAutospins(*entry);
    });
}

bool ToDoList::isDialogQueued(const std::string& key, const std::string& skinName)
{
    // An unknown key answers false before any type is looked up.
    return DialogType::exists(key) && isDialogQueued(DialogType::find(key, skinName));
}

bool ToDoList::isDialogQueued(const Shared<DialogType>& dialogType)
{
    for (const Shared<Queued>& entry : instance()->queue) {
        if (entry->dialogType && entry->dialogType == dialogType)
            return true;
    }
    return false;
}

bool ToDoList::isFunctionQueued(const ToDoListDelegate& func)
{
    for (const Shared<Queued>& entry : instance()->queue) {
        if (entry->func && entry->func == func)
            return true;
    }
    return false;
}

// The dictionaries are the entries' own, not copies: a change to one reaches the dialog that is
// still to open.
List<Shared<Dict>> ToDoList::waitingArgsOf(const std::string& key)
{
    List<Shared<Dict>> waiting;
    for (const Shared<Queued>& entry : instance()->queue) {
        if (entry->dialogType && !entry->isStarted && entry->dialogType->keyName() == key)
            waiting.push_back(entry->args);
    }
    return waiting;
}

bool ToDoList::mayStandAsideForPlay(const Queued& entry) const
{
    if (!entry.dialogType || entry.isStarted || entry.showImmediately)
        return false;
    // Asked before isPlayersAsk, so that a rival is held even if a press brought it. Entries that
    // are started or must show at once have already been let through.
    if (isPlayRival && isPlayRival(entry.dialogType->keyName()))
        return true;
    // A dialog that names no machine in D::GAME_KEY stands aside as well; one that names the
    // chosen machine goes on.
    return !entry.isPlayersAsk && argumentOr(entry.args, D::GAME_KEY, std::string()) != playGameKey;
}

void ToDoList::makeWayForPlay(const std::string& gameKey, bool (*isRival)(const std::string& typeKey))
{
    const Shared<ToDoList> list = instance();
    // Set before the loop, because mayStandAsideForPlay() reads both, and left set after it, so
    // that addToDo() holds newcomers too until endWayForPlay().
    list->playGameKey = gameKey;
    list->isPlayRival = isRival;
    for (const Shared<Queued>& entry : list->queue) {
        if (list->mayStandAsideForPlay(*entry))
            entry->isHeldForPlay = true;
    }
    logInfo(formatText("ToDoList -- on the way to {0}, what can wait stands aside", gameKey));
}

void ToDoList::endWayForPlay(bool isInMachine)
{
    const Shared<ToDoList> list = instance();
    // An empty key means that no way is under way, so a second call does nothing.
    if (list->playGameKey.empty())
        return;
    list->playGameKey.clear();
    list->isPlayRival = nullptr;
    for (const Shared<Queued>& entry : list->queue) {
        // Clears the mark and tells whether it was set; entries that were never held keep their
        // lobby flag as it is.
        if (!std::exchange(entry->isHeldForPlay, false))
            continue;
        if (isInMachine)
            entry->keepForLobby();
    }
    // Only after the loop, when all holds are off, so that the entries take their turns in the
    // order of the list.
    list->startNext();
}

// The mark is written into the arguments too, so a dialog queued again with the same dictionary is
// still lobby-only, since addToDo() reads the key from there. Without arguments the flag alone
// holds it.
void ToDoList::Queued::keepForLobby()
{
    isLobbyOnly = true;
    if (args)
        args->set(D::IS_LOBBY_ONLY_DIALOG, true);
}

void ToDoList::leaveLobby()
{
    // Collected first and closed at the end: closing a dialog can lead to removeItem(), which
    // would change the list during the loop.
    List<Ref<DialogBase>> toClose;
    for (const Shared<Queued>& entry : instance()->queue) {
        if (!entry->dialogType || !(entry->isLobbyOnly || entry->isArrivalPrompt))
            continue;
        // One started whose template is still loading finds the mark as the template arrives, and waits.
        entry->keepForLobby();
        if (entry->isStarted) {
            if (const Ref<DialogBase> open = Dialog::findOpenDialogWithArgs(entry->args))
                toClose.push_back(open);
        }
    }
    if (const Held<Dialog> stack = Dialog::instance())
        stack->keepUnaskedDownloadsForLobby();
    for (const Ref<DialogBase>& dialog : toClose) {
        logInfo(
            formatText("ToDoList -- {0} is the lobby's, and closes as the player leaves it", dialog->type->keyName()));
        Dialog::close(dialog);
    }
}

// Lists started and waiting entries alike, counted from 0. A message that is missing or is no
// string shows as N/A.
std::string ToDoList::printQueue()
{
    std::string dump = "Dumping ToDoList Queue:";
    int position = 0;
    for (const Shared<Queued>& entry : instance()->queue) {
        dump += formatText("\nqueue position: {0}", position++);
        if (entry->dialogType)
            dump += formatText(" -- dialogType: {0}", entry->dialogType->keyName());
        else if (entry->func)
            dump += formatText(" -- func: {0}", entry->funcName);
        if (entry->args)
            dump += formatText(" -- msh: {0}", argumentOr<std::string>(entry->args, D::MESSAGE, "N/A"));
    }
    return dump;
}

void DialogRequests::show(const std::string& typeKey, Shared<Dict> args, bool showImmediately)
{
    // Takes the same way as any dialog added by key, so the swaps for login, rebuy and purchases
    // apply here too.
    ToDoList::addDialog(typeKey, std::move(args), showImmediately);
}

} // namespace casino
