/*
 * Fills a scrolling list with one row per package within the price limit. Each row's panel is
 * filled through the delegate handed over with its item, and the package travels from init to that
 * callback as the item's data.
 */
#include "store/TestPurchaseDialog.h"

#include "devtools/TestPurchasePanel.h"
#include "dialogs/Dialog.h"
#include "dialogs/ToDoList.h"
#include "dialogs/scrollers/ListScroller.h"
#include "dialogs/scrollers/ListScrollerItem.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "store/purchases/PurchasablePackage.h"

namespace casino {

REGISTER_COMPONENT(TestPurchaseDialog, DialogBase);

void TestPurchaseDialog::describe(Description<TestPurchaseDialog>& type)
{
    type.field("listScroller", &TestPurchaseDialog::listScroller)
        .field("listPanelTemplate", &TestPurchaseDialog::listPanelTemplate)
        .method("closeClicked", &TestPurchaseDialog::closeClicked);
}

void TestPurchaseDialog::showDialog()
{
    ToDoList::addDialog(DIALOG_TYPE, nullptr, false);
}

void TestPurchaseDialog::init()
{
    List<Shared<ListScrollerItem>> items;
    for (const Shared<PurchasablePackage>& package : PurchasablePackage::getAll()) {
        // The limit is inclusive: with MAX_PRICE_TIER at 200, a tier of 200 is listed and 201 is
        // not.
        if (package->priceTier <= MAX_PRICE_TIER) {
            items.push_back(makeShared<ListScrollerItem>(listPanelTemplate,
                ListScrollerItemDelegate{this, &TestPurchaseDialog::configurePurchasePanel}, package));
        }
    }
    listScroller->setItemMap(items);
}

Routine TestPurchaseDialog::configurePurchasePanel(Shared<ListScrollerItem> item)
{
    // The type is tested before the cast, so data of another type gives null and leaves the panel
    // as it is.
    const Shared<PurchasablePackage> package =
        item->data.is<Shared<PurchasablePackage>>() ? item->data.as<Shared<PurchasablePackage>>() : nullptr;
    const Ref<TestPurchasePanel> panel = item->panel ? item->panel->component<TestPurchasePanel>() : nullptr;
    if (package && panel) {
        // The package goes in first, as updateText takes no argument.
        panel->package = package;
        panel->updateText();
    }
    co_yield nextFrame;
}

void TestPurchaseDialog::closeClicked()
{
    Dialog::close();
}

} // namespace casino
