/*
 * Explains the challenge and names the number of spins it asks for, read from the running event by
 * target(). The same number goes into the message and into both the view and click statistics.
 */
#include "features/campaigns/LTLDialogIntro.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "features/campaigns/LikelyToLapse.h"
#include "media/audio/Audio.h"
#include "platform/base/Format.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"

namespace casino {

REGISTER_COMPONENT(LTLDialogIntro, DialogBase);

namespace {

int target()
{
    // Looked up on each call rather than stored, so a missing event gives 0 instead of a null
    // access, and the click may log another number than the view.
    const auto event = LikelyToLapse::instance();
    return event ? event->spinTarget : 0;
}

} // namespace

void LTLDialogIntro::describe(Description<LTLDialogIntro>& type)
{
    type.field("spinMessageText", &LTLDialogIntro::spinMessageText)
        .method("closeClicked", &LTLDialogIntro::closeClicked);
}

void LTLDialogIntro::showDialog(bool bShowImmediately)
{
    ToDoList::addDialog(dialogKey, nullptr, bShowImmediately);
}

void LTLDialogIntro::init()
{
    countDialog("ltl_intro", toText(target()), "", "", "view");
    // A target of 50 reads "Spin 50 times", with the number in bold yellow.
    spinMessageText->setText(
        formatText("Spin <color=yellow><b>{0}</b></color> times in ANY GAME\nof your choice to earn "
                   "a <color=yellow><b>SWEET SURPRIZE!</b></color>",
            target()));
    Audio::play("LTLFeatureIntroMOTD");
}

void LTLDialogIntro::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &LTLDialogIntro::closeClicked});
}

void LTLDialogIntro::closeClicked()
{
    countDialog("ltl_intro", toText(target()), "", "okay", "click");
    Audio::play("minimenuclose0");
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
