/*
 * Queues and runs the dialog of tournament rules, counting its view and its close. The close
 * button and the back button share one handler.
 */
#include "features/tournaments/TournamentsRulesDialog.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(TournamentsRulesDialog, DialogBase);

namespace {

constexpr const char* KINGDOM = "tournaments";
constexpr const char* PHYLUM = "rules";

} // namespace

void TournamentsRulesDialog::describe(Description<TournamentsRulesDialog>& type)
{
    type.method("closeClicked", &TournamentsRulesDialog::closeClicked);
}

void TournamentsRulesDialog::showDialog()
{
    // No arguments are passed because init reads none.
    ToDoList::addDialog(DIALOG_KEY, nullptr, false);
}

void TournamentsRulesDialog::init()
{
    countDialog(KINGDOM, PHYLUM, "", "", "view");
}

void TournamentsRulesDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &TournamentsRulesDialog::closeClicked});
}

void TournamentsRulesDialog::closeClicked()
{
    // The click is counted before the dialog is asked to close, so the count is made while it is
    // still open.
    countDialog(KINGDOM, PHYLUM, "", "close", "click");
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
