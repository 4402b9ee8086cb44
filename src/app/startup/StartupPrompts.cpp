/*
 * Ends a failed start-up in a dialog whose answer resets the game. GameFlow::failLoading is
 * defined here too and forwards to StartupPrompts, so callers of either get the same log entry,
 * loading result and dialog.
 */
#include "app/startup/StartupPrompts.h"

#include "app/Glb.h"
#include "app/loading/Loading.h"
#include "core/collections/Dict.h"
#include "core/game/GameFlow.h"
#include "dialogs/GenericDialog.h"
#include "media/text/Localize.h"

namespace casino {

void StartupPrompts::showAndReset(const std::string& title, const std::string& message, const std::string& resetReason)
{
    // Captures the reason by value, since the answer can come after this call has returned and its
    // reference parameter is gone.
    const Delegate<void(Shared<Dict>)> onAnswer = [resetReason](Shared<Dict>) { Glb::resetGame(resetReason); };
    GenericDialog::showDialog(Dict::create(D::TITLE, title, D::MESSAGE, message, D::CALLBACK, onAnswer), true);
}

void StartupPrompts::failLoading(const std::string& error, const std::string& resetReason)
{
    logError(error);
    Loading::hide(Loading::LoadingTransactionResult::FAIL);
    showAndReset(Localize::text("error"), Localize::text("actions_error_message"), resetReason);
}

void GameFlow::failLoading(const std::string& error, const std::string& resetReason)
{
    StartupPrompts::failLoading(error, resetReason);
}

} // namespace casino
