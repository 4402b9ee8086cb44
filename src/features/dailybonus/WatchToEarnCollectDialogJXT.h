#pragma once

#include "features/dailybonus/WatchToEarnCollectDialog.h"

namespace platform {
class Renderer;
}

namespace casino {

/// The collect dialog with a header that gives way to the offer of another video.
class WatchToEarnCollectDialogJXT : public WatchToEarnCollectDialog {
public:
    static void describe(Description<WatchToEarnCollectDialogJXT>& type);

    void init() override;

    Ref<SceneObject> watchMoreVideoLabel;
    Ref<SceneObject> headerTitle;
    Ref<Renderer> backgroundRenderer;
};

} // namespace casino
