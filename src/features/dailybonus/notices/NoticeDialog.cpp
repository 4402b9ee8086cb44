/*
 * Supplies what the small announcements share: applying a background, reporting the message seen,
 * and leaving by button or back key. Derived notices call showNotice from their own init.
 */
#include "features/dailybonus/notices/NoticeDialog.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "features/promotions/MOTDFramework.h"
#include "platform/render/Renderer.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(NoticeDialog, DialogBase);

void NoticeDialog::describe(Description<NoticeDialog>& type)
{
    type.field("backgroundRenderer", &NoticeDialog::backgroundRenderer)
        .method("closeClicked", &NoticeDialog::closeClicked);
}

void NoticeDialog::closeClicked()
{
    Dialog::close(this);
}

void NoticeDialog::showNotice(int backgroundIndex)
{
    // A picture that did not come leaves the template's own in place.
    downloadedTextureToRenderer(backgroundRenderer, backgroundIndex);
    MOTDFramework::markMotdSeen(dialogArgs);
}

// An override must call this one, or the back key stops working for that notice.
void NoticeDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &NoticeDialog::closeClicked});
}

} // namespace casino
