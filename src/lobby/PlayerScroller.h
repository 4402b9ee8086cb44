#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"

namespace casino {

class PageScroller;

/// Fits a strip of player panels into the width left between its arrows and the buttons at the lower right.
class PlayerScroller : public Component {
public:
    static void describe(Description<PlayerScroller>& type);

    using PageScrollerInitDelegate = Delegate<void(int)>;

    static constexpr float BASE_ASPECT_RATIO = 1.33f;
    static constexpr float SCROLLER_BASE_WIDTH = 1430;
    static constexpr float SMALL_DEVICE_BACKGROUND_HEIGHT = 418;

    /// Calls back with the number of panels that fit.
    void updateSize(const PageScrollerInitDelegate& pageScrollerInitCallback);

    Ref<PageScroller> pageScroller;
    Ref<SceneObject> background;
    List<Ref<Transform>> lowerRightButtons;
    Ref<Transform> bottomRightButtonSizer;
    Ref<SceneObject> loadingLabel;
};

} // namespace casino
