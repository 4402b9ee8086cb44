#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// Dialogs, for the floors below the game: queueing one by its type key, and which one shows now. The game's dialog
/// list answers through these pointers, which it sets as the program starts.
struct DialogRequests {
    /// Hears the dialog's answer, as DialogBase::AnswerDelegate.
    using AnswerDelegate = Delegate<void(Shared<Dict>)>;

    /// The type key of the dialog with a title, a message and up to two buttons.
    static constexpr const char* GENERIC = "generic";

    static inline void (*addDialogOf)(const std::string& typeKey, Shared<Dict> args, bool showImmediately) = nullptr;
    static inline bool (*isShowingOf)() = nullptr;
    static inline std::string (*currentTypeKeyOf)() = nullptr;

    /// ToDoList::addDialog(): the dialog shows when the dialogs before it have gone, or at once.
    static void show(const std::string& typeKey, Shared<Dict> args, bool showImmediately = false)
    {
        if (addDialogOf)
            addDialogOf(typeKey, std::move(args), showImmediately);
    }
    /// GenericDialog::showDialog(): a title, a message and the buttons that the arguments name.
    static void showGeneric(Shared<Dict> args, bool showImmediately = false)
    {
        show(GENERIC, std::move(args), showImmediately);
    }
    /// Dialog::isShowing().
    static bool isShowing() { return isShowingOf && isShowingOf(); }
    /// Dialog::currentTypeKey(): the type key of the dialog that shows, or empty.
    static std::string currentTypeKey() { return currentTypeKeyOf ? currentTypeKeyOf() : ""; }
};

} // namespace casino
