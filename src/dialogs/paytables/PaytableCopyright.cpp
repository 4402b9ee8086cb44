/*
 * Writes the legal page's title and body when the page starts. The two text keys come from the
 * dialog's `PaytableDialogIndex`, so that list must hold its licence keys before this page starts.
 */
#include "dialogs/paytables/PaytableCopyright.h"

#include "dialogs/paytables/PaytableDialogIndex.h"
#include "dialogs/paytables/PaytablesDialog.h"
#include "media/text/Localize.h"
#include "platform/base/Log.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(PaytableCopyright, RuxoCoroutineBehaviour);

void PaytableCopyright::describe(Description<PaytableCopyright>& type)
{
    type.field("titleLabel", &PaytableCopyright::titleLabel).field("bodyLabel", &PaytableCopyright::bodyLabel);
}

void PaytableCopyright::onStart()
{
    const Ref<PaytablesDialog> dialog = PaytablesDialog::instance();
    if (!dialog) {
        logError("Can't find parent PaytableDialog in PaytableCopyright.");
        return;
    }
    // The index holds localization keys rather than finished words, so both go through `Localize`
    // here.
    titleLabel->setText(Localize::text(dialog->dialogIndex->copyrightTitleLoc));
    bodyLabel->setText(Localize::text(dialog->dialogIndex->copyrightBodyLoc));
}

} // namespace casino
