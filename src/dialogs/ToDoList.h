#pragma once

#include "core/Prelude.h"
#include "core/collections/Dict.h"

namespace casino {

class DialogType;

/// The queue through which every dialog opens, and on which functions wait until nothing else is going on.
///
/// An entry stays, started, until its dialog has closed or its function has called removeFunction().
///
/// A start of the game or a return to the lobby is an arrival, and an arrival shows one dialog by itself at most: when
/// the first dialog of an arrival opens, the dialogs that were waiting then, and those that come by themselves while it
/// is up, stay queued for the next arrival, one more of them at each. Dialogs that the player's presses or the dialog's
/// closing bring open as ever, and so do those that show at once or stack over others.
class ToDoList : public Counted {
public:
    using ToDoListDelegate = Delegate<void(Shared<Dict>)>;

    /// One entry: a dialog or a function.
    struct Queued : Counted {
        bool isRunnableHere() const;

        Shared<DialogType> dialogType;
        ToDoListDelegate func;
        /// For the dump. A delegate has no name, so this is the name of the function that queued it.
        std::string funcName;
        Shared<Dict> args;
        bool isStarted = false;
        bool showImmediately = false;
        bool isLobbyOnly = false;
        bool shouldHideLoading = true;
        /// The arrival from which it may open; 0 while it is not kept back.
        int waitsForArrival = 0;
        /// Queued at a press of the player's, which it answers.
        bool isByPress = false;
        Delegate<void(Shared<Dict>)> answerDelegate;
        Delegate<void(Shared<Dict>)> closeDelegate;
    };

    static Shared<ToDoList> instance();
    static void resetStaticClassData();

    /// Some dialogs are swapped for others here, when the player cannot use them.
    static void addDialog(const std::string& dialogTypeKey, Shared<Dict> args = nullptr, bool showImmediately = false);
    static void addDialog(Shared<DialogType> dialogType, Shared<Dict> args = nullptr, bool showImmediately = false);
    /// Queues the dialog as it is. The function and `isTopOfList` play no part.
    static void addDialogAfterVipCheck(const Shared<DialogType>& dialogType, const ToDoListDelegate& func,
        Shared<Dict> args, bool isTopOfList, bool showImmediately);
    static void addFunction(const ToDoListDelegate& func, Shared<Dict> args = nullptr, bool isTopOfList = false,
        const char* funcName = __builtin_FUNCTION());

    /// These end a started entry, and never cancel a waiting one.
    static void removeDialog(const Shared<DialogType>& dialogType);
    static void removeFunction(const ToDoListDelegate& func);

    /// The lobby has come up again, at a return: the next dialog that opens by itself is this arrival's one.
    static void beginArrival();

    /// Starts the next entry, if it may. Call it whenever something that blocks the queue has ended.
    static void checkForNothingHappening();

    /// Lobby-only entries count in the main lobby alone.
    static bool hasTask();
    static bool hasUnstartedTask();
    static bool isDialogQueued(const std::string& key, const std::string& skinName = {});
    static bool isDialogQueued(const Shared<DialogType>& dialogType);
    static bool isFunctionQueued(const ToDoListDelegate& func);
    static std::string printQueue();
    /// Adds D::STACK = false unless the key is there.
    static Shared<Dict> setStackArgs(Shared<Dict> args);

    void addToDo(Shared<DialogType> dialogType, const ToDoListDelegate& func, Shared<Dict> args, bool isTopOfList,
        bool showImmediately, const char* funcName = "");
    void removeItem(const Shared<DialogType>& dialogType, const ToDoListDelegate& func, bool isForceRemove);

    /// In the order of starting.
    List<Shared<Queued>> queue;

private:
    /// Runnable here, and not kept back for a later arrival.
    bool isRunnable(const Queued& entry) const;
    void keepBackForNextArrival(const Shared<Queued>& opening);
    /// A dialog that comes by itself while this arrival's is up, not at a press of the player's, waits for the next.
    bool comesOverTheArrivalsDialog(const Queued& entry) const;
    int placeFor(const Queued& entry, bool isTopOfList) const;
    void startNext();
    void start(Shared<Queued> entry);
    void dialogBundleDownloadSuccess(std::string assetPath, Value loadedObject, Shared<Dict> data);
    void dialogBundleDownloadFailure(std::string assetPath, Shared<Dict> data);

    /// The start of the game is the first arrival; its dialogs may open before the lobby has quite come up.
    int arrival = 1;
    bool isArrivalShown = false;
    /// The entry of this arrival's one dialog.
    Shared<Queued> arrivalEntry;
};

} // namespace casino
