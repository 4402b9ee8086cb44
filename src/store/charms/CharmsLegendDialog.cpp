/*
 * Builds a scrolling list with a row for each charm to be shown, and closes on its button or the
 * back key. init wraps the charms in scroller items that share one template and hands them to the
 * scroller, with configureItemPanel as the delegate that fills a row's panel. The charm travels as
 * the item's data, so filling a row needs no lookup.
 */
#include "store/charms/CharmsLegendDialog.h"

#include "app/native/AndroidUtil.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "features/inbox/InboxDialog.h"
#include "media/audio/Audio.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/widgets/buttons/ImageButton.h"
#include "store/charms/Charm.h"
#include "store/charms/CharmsLegendListItem.h"
#include "ui/MobileUIUtil.h"

namespace casino {

REGISTER_COMPONENT(CharmsLegendDialog, DialogBase);

void CharmsLegendDialog::describe(Description<CharmsLegendDialog>& type)
{
    type.field("listScroller", &CharmsLegendDialog::listScroller)
        .field("listPanelTabletTemplate", &CharmsLegendDialog::listPanelTabletTemplate)
        .field("listPanelSmallDeviceTemplate", &CharmsLegendDialog::listPanelSmallDeviceTemplate)
        .method("closeClicked", &CharmsLegendDialog::closeClicked);
}

void CharmsLegendDialog::showDialog()
{
    ToDoList::addDialog("charms_legend", nullptr, true);
}

void CharmsLegendDialog::init()
{
    // The tablet layout is the fallback: a small phone uses it too when no small device template
    // is set.
    const Ref<SceneObject> entryTemplate = MobileUIUtil::isSmallMobile() && listPanelSmallDeviceTemplate
        ? listPanelSmallDeviceTemplate
        : listPanelTabletTemplate;
    List<Shared<ListScrollerItem>> entries;
    for (const Shared<Charm>& charm : Charm::getList()) {
        // A retired charm is listed only while the player still holds one.
        if (charm->isDeprecated && !charm->isInInbox())
            continue;
        entries.push_back(makeShared<ListScrollerItem>(
            entryTemplate, ListScrollerItemDelegate{this, &CharmsLegendDialog::configureItemPanel}, charm));
    }
    if (listScroller) {
        listScroller->dialog = Ref<DialogBase>(this);
        listScroller->setItemMap(entries);
    }
    // If the inbox exists, its legend button is made clickable again now that the legend has been
    // set up.
    if (InboxDialog::instance && InboxDialog::instance->charmsLegendButton)
        InboxDialog::instance->charmsLegendButton->setClickable(true);
    Audio::play("minimenuopen0");
}

// A panel without the row component is skipped, and data of another type becomes null, which
// setCharm ignores. Nothing here waits; co_return is what makes the function a coroutine.
Routine CharmsLegendDialog::configureItemPanel(Shared<ListScrollerItem> item)
{
    if (const Ref<CharmsLegendListItem> entry = item->panel ? item->panel->component<CharmsLegendListItem>() : nullptr)
        entry->setCharm(item->data.is<Shared<Charm>>() ? item->data.as<Shared<Charm>>() : nullptr);
    co_return;
}

void CharmsLegendDialog::update()
{
    AndroidUtil::checkBackButton(GenericDelegate{this, &CharmsLegendDialog::closeClicked});
}

void CharmsLegendDialog::closeClicked()
{
    Dialog::close(Ref<DialogBase>(this));
}

} // namespace casino
