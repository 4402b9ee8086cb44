#include "dialogs/age/AgeYoungDialog.h"

#include "core/collections/Dict.h"
#include "dialogs/ToDoList.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(AgeYoungDialog, DialogBase);

void AgeYoungDialog::describe(Description<AgeYoungDialog>& type)
{
    type.method("clickYes", &AgeYoungDialog::clickYes)
        .method("clickNo", &AgeYoungDialog::clickNo)
        .field("messageLabel", &AgeYoungDialog::messageLabel)
        .field("underAgeLabel", &AgeYoungDialog::underAgeLabel)
        .field("overAgeLabel", &AgeYoungDialog::overAgeLabel);
}

void AgeYoungDialog::showDialog(AnswerDelegate callback)
{
    // The question answers the gate's OK, over the gate: it may not wait behind the start's other dialogs, which
    // come only once the gate has closed.
    ToDoList::addDialog(DIALOG_TYPE, Dict::create(D::CALLBACK, callback, D::STACK, true), true);
}

void AgeYoungDialog::init()
{
    messageLabel->setText(Localize::text("age_too_young_message"));
    underAgeLabel->setText(Localize::text("age_too_young_under_21"));
    overAgeLabel->setText(Localize::text("age_too_young_over_21"));
}

void AgeYoungDialog::clickYes()
{
    answerAndClose("underAge");
}

void AgeYoungDialog::clickNo()
{
    answerAndClose("overAge");
}

} // namespace casino
