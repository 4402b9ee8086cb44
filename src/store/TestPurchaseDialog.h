#pragma once

#include "core/Prelude.h"
#include "dialogs/DialogBase.h"

namespace casino {

class ListScroller;
class ListScrollerItem;

/// A tester's list of every credit package up to a price tier, each bought with a bonus of the tester's choice. The
/// developer panel's dialog page opens it.
class TestPurchaseDialog : public DialogBase {
public:
    static constexpr int MAX_PRICE_TIER = 200;
    static constexpr const char* DIALOG_TYPE = "test_purchases";

    static void describe(Description<TestPurchaseDialog>& type);

    static void showDialog();
    Routine configurePurchasePanel(Shared<ListScrollerItem> item);
    void closeClicked();

    Ref<ListScroller> listScroller;
    Ref<SceneObject> listPanelTemplate;

protected:
    void init() override;
    void close() override {}
};

} // namespace casino
