#pragma once

#include "core/Prelude.h"
#include "platform/base/Value.h"
#include "platform/math/Vector.h"
#include "platform/scene/SceneObject.h"

namespace casino {

class ListScrollerScaler;
class MasterFader;

class ListScrollerItem;

using ListScrollerItemDelegate = Delegate<Routine(Shared<ListScrollerItem>)>;
using ListScrollerItemDelegateVoid = Delegate<void(Shared<ListScrollerItem>)>;

/// One entry of a ListScroller, which has a panel only while it is near the view.
class ListScrollerItem : public Counted {
public:
    /// `createFunction` fills the panel from the data, each time that the item gets one.
    ListScrollerItem(Ref<SceneObject> panelTemplate, ListScrollerItemDelegate createFunction, Value data = {});
    Routine setupPanel(Ref<SceneObject> newPanel);
    void placePanel();
    void setPanelAlpha(float alpha);
    void setPanelScale(Vec3 scale);
    void fadePanel(float alpha, float time, float delay);
    void scalePanel(Vec3 scale, float time, float delay);

    ListScrollerItemDelegate createFunction;
    Value data;
    Ref<SceneObject> panelTemplate;
    Vec3 size;
    /// Where the panel goes within the list.
    float x = 0;
    float y = 0;
    Ref<SceneObject> panel;
    /// While the panel is being filled.
    bool isBusy = false;
    Ref<MasterFader> fader;
    Ref<ListScrollerScaler> scaler;
};

} // namespace casino
