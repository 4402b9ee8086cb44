#pragma once

#include "core/Prelude.h"

namespace casino {

class Dict;

/// Dialogs, for the floors below the game: queueing one by its type key, and which one shows now. The game's dialog
/// list defines these (dialogs/ToDoList.cpp and dialogs/Dialog.cpp), so a program without it does not link.
struct DialogRequests {
    /// Hears the dialog's answer, as DialogBase::AnswerDelegate.
    using AnswerDelegate = Delegate<void(Shared<Dict>)>;

    /// The type key of the dialog with a title, a message and up to two buttons.
    static constexpr const char* GENERIC = "generic";

    /// ToDoList::addDialog(): the dialog shows when the dialogs before it have gone, or at once.
    static void show(const std::string& typeKey, Shared<Dict> args, bool showImmediately = false);
    /// GenericDialog::showDialog(): a title, a message and the buttons that the arguments name.
    static void showGeneric(Shared<Dict> args, bool showImmediately = false)
    {
        show(GENERIC, std::move(args), showImmediately);
    }
    /// Dialog::isShowing().
    static bool isShowing();
    /// Dialog::currentTypeKey(): the type key of the dialog that shows, or empty.
    static std::string currentTypeKey();
};

} // namespace casino
