#pragma once

#include "dialogs/DialogBase.h"

namespace casino {

class ListScroller;
class ListScrollerItem;

/// The list of every kind of charm and what it does.
class CharmsLegendDialog : public DialogBase {
public:
    static void describe(Description<CharmsLegendDialog>& type);

    static void showDialog();

    void init() override;
    void close() override {}

    Routine configureItemPanel(Shared<ListScrollerItem> item);
    void closeClicked();

    Ref<ListScroller> listScroller;
    Ref<SceneObject> listPanelTabletTemplate;
    Ref<SceneObject> listPanelSmallDeviceTemplate;

protected:
    void update() override;
};

} // namespace casino
