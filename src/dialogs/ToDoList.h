#pragma once

#include "core/Prelude.h"
#include "core/collections/Dict.h"

namespace casino {

class DialogType;

/// The queue through which every dialog opens, and on which functions wait until nothing else is going on.
///
/// An entry stays, started, until its dialog has closed or its function has called removeFunction().
///
/// A start of the game and each return to the lobby is an arrival, and an arrival shows one dialog by itself at most.
/// Only the prompts that come unasked (a type whose row says `is_arrival_prompt`: messages of the day, the entry's
/// prompts, the features' welcomes) are ever held for that: one that would open after the arrival's first dialog waits,
/// queued, for a later return to the lobby, one at each. Whatever the player has won, bought, levelled up to or is owed
/// opens as ever, and so does all that a press of the player's or a closing dialog brings.
///
/// While a run of autospins goes on, a dialog that comes by itself waits, queued, for the run to end: one that the
/// player asked for opens, and so does one that must show at once, as a spin's own prizes do, which the spin waits for.
/// An out-of-credits offer ends the run before it may open.
class ToDoList : public Counted {
public:
    using ToDoListDelegate = Delegate<void(Shared<Dict>)>;

    /// One entry: a dialog or a function.
    struct Queued : Counted {
        bool isRunnableHere() const;
        /// From now on it opens in the main lobby alone.
        void keepForLobby();

        Shared<DialogType> dialogType;
        ToDoListDelegate func;
        /// For the dump. A delegate has no name, so this is the name of the function that queued it.
        std::string funcName;
        Shared<Dict> args;
        bool isStarted = false;
        bool showImmediately = false;
        bool isLobbyOnly = false;
        bool shouldHideLoading = true;
        /// An unasked prompt, and not brought by a press or by a dialog's answer.
        bool isArrivalPrompt = false;
        /// Brought by a press of the player's or by the answer of a closing dialog.
        bool isAnswer = false;
        /// An arrival prompt that came after its arrival's dialog: it waits for a later return to the lobby.
        bool isKeptBack = false;
        /// The message of the day that it is, if it is one.
        std::string motdKey;
        /// Asked for by a press of the player's, or in answer to one: it need not wait for autospins to end.
        bool isPlayersAsk = false;
        /// It came by itself while the player is on the way to a machine they chose, and stands aside until they are
        /// in it.
        bool isHeldForPlay = false;
        Delegate<void(Shared<Dict>)> answerDelegate;
        Delegate<void(Shared<Dict>)> closeDelegate;
    };

    /// While one lives, what is queued comes by itself, whatever press or closing dialog is under way: the messages
    /// that a closing prompt lets surface answer nothing that the player asked for, and wait for their arrival's turn.
    class ByItself {
    public:
        ByItself();
        ~ByItself();
        ByItself(const ByItself&) = delete;
        ByItself& operator=(const ByItself&) = delete;

    private:
        bool wasByItself;
    };

    static Shared<ToDoList> instance();
    static void resetStaticClassData();

    /// Some dialogs are swapped for others here, when the player cannot use them.
    static void addDialog(const std::string& dialogTypeKey, Shared<Dict> args = nullptr, bool showImmediately = false);
    static void addDialog(Shared<DialogType> dialogType, Shared<Dict> args = nullptr, bool showImmediately = false);
    /// As addDialog(), for a dialog that answers a press or a closing dialog which asked for it some time before.
    static void addDialogInAnswer(Shared<DialogType> dialogType, Shared<Dict> args, bool showImmediately);
    /// Whether what is queued now answers a press of the player's or a closing dialog, and so takes no arrival's turn.
    static bool isQueuingInAnswer();
    /// Queues the dialog as it is. The function and `isTopOfList` play no part.
    static void addDialogAfterVipCheck(const Shared<DialogType>& dialogType, const ToDoListDelegate& func,
        Shared<Dict> args, bool isTopOfList, bool showImmediately);
    static void addFunction(const ToDoListDelegate& func, Shared<Dict> args = nullptr, bool isTopOfList = false,
        const char* funcName = __builtin_FUNCTION());

    /// These end a started entry, and never cancel a waiting one.
    static void removeDialog(const Shared<DialogType>& dialogType);
    static void removeFunction(const ToDoListDelegate& func);

    /// The player is back in the lobby, from a machine or from another room: the next dialog that opens by itself is
    /// this arrival's one. The start of the game is the first arrival, and the lobby's first coming is part of it.
    static void beginArrival();

    /// Starts the next entry, if it may. Call it whenever something that blocks the queue has ended.
    static void checkForNothingHappening();

    /// Lobby-only entries count in the main lobby alone.
    static bool hasTask();
    static bool hasUnstartedTask();
    /// Some dialog may open where the player is: none of those kept back for a later arrival count.
    static bool hasDialogToShow();
    static bool isDialogQueued(const std::string& key, const std::string& skinName = {});
    static bool isDialogQueued(const Shared<DialogType>& dialogType);
    static bool isFunctionQueued(const ToDoListDelegate& func);
    /// The arguments of each dialog of this type that waits, not yet started, in the order they are to open.
    static List<Shared<Dict>> waitingArgsOf(const std::string& key);
    /// The player chose to play this machine, and is on the way there. What waits, and what comes by itself until
    /// they are in it, stands aside: a press opens as ever, and so does a prize that must show at once, and whatever
    /// leads into this machine, as its choice of a bet. The rest follows at a visit of the lobby.
    ///
    /// The dialogs whose type `isRival` owns, if given, each offer a machine of their own to play: they stand aside as
    /// well, even those that answered a press, since one of them opening now would ask the player to choose again.
    static void makeWayForPlay(const std::string& gameKey, bool (*isRival)(const std::string& typeKey) = nullptr);
    /// The way to the chosen machine has ended: in it, what stood aside waits for the next visit of the lobby;
    /// otherwise it takes its turn again where the player is.
    static void endWayForPlay(bool isInMachine);
    /// The player leaves the lobby for a machine. What is the lobby's alone ends with it: a lobby-only dialog or an
    /// unasked prompt that stands open closes, and one still to come, queued or waiting for its pictures, waits for the
    /// next visit of the lobby. What the player is owed or asked for goes on as ever.
    static void leaveLobby();
    /// A prompt that comes unasked, as the lobby comes up.
    static bool comesUnasked(const DialogType& type, const Shared<Dict>& args);
    static std::string printQueue();
    /// Adds D::STACK = false unless the key is there.
    static Shared<Dict> setStackArgs(Shared<Dict> args);

    void addToDo(Shared<DialogType> dialogType, const ToDoListDelegate& func, Shared<Dict> args, bool isTopOfList,
        bool showImmediately, const char* funcName = "");
    void removeItem(const Shared<DialogType>& dialogType, const ToDoListDelegate& func, bool isForceRemove);

    /// In the order of starting.
    List<Shared<Queued>> queue;

private:
    /// Runnable here, and not held for a later arrival nor for the end of autospins.
    bool isRunnable(const Queued& entry) const;
    /// A dialog that came by itself while autospins run, and waits for them to end.
    static bool isHeldForAutospins(const Queued& entry);
    bool isAtArrival() const;
    /// A kept-back message of the day waits for the server's list of this arrival, and is dropped when that list no
    /// longer offers it.
    bool isAwaitingOffer(const Queued& entry) const;
    bool isWithdrawn(const Queued& entry) const;
    /// A dialog that came by itself, still to open, that leads nowhere near the machine the player is on the way to.
    bool mayStandAsideForPlay(const Queued& entry) const;
    /// The first entry to start. A prompt waits behind the dialogs that the player is owed, so that one of those is
    /// the arrival's dialog, and the prompt comes at a later return.
    Shared<Queued> candidateAfter(int index) const;
    void noteStarting(Queued& entry);
    int placeFor(const Queued& entry, bool isTopOfList) const;
    void startNext();
    void start(Shared<Queued> entry);
    void dialogBundleDownloadSuccess(std::string assetPath, Value loadedObject, Shared<Dict> data);
    void dialogBundleDownloadFailure(std::string assetPath, Shared<Dict> data);

    /// The machine that the player is on the way to, if any, and what tells the dialogs that would offer another one:
    /// see makeWayForPlay().
    std::string playGameKey;
    bool (*isPlayRival)(const std::string& typeKey) = nullptr;
    /// Set while addDialogInAnswer() queues.
    bool isQueuingAnswer = false;
    /// This arrival's dialog has opened.
    bool isArrivalShown = false;
    /// The lists of the messages of the day asked for before this arrival: a message that waited for it opens on the
    /// word of a later one.
    int arrivalListMark = 0;
    /// The lobby has come up once in this run of the game: each later coming is a return.
    bool hasLobbyCome = false;
};

} // namespace casino
