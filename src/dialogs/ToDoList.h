#pragma once

#include "core/Prelude.h"
#include "core/collections/Dict.h"

namespace casino {

class DialogType;

/// The queue through which every dialog opens, and on which functions wait until nothing else is going on.
///
/// An entry stays, started, until its dialog has closed or its function has called removeFunction().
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
    int placeFor(const Queued& entry, bool isTopOfList) const;
    void startNext();
    void start(Shared<Queued> entry);
    void dialogBundleDownloadSuccess(std::string assetPath, Value loadedObject, Shared<Dict> data);
    void dialogBundleDownloadFailure(std::string assetPath, Shared<Dict> data);
};

} // namespace casino
