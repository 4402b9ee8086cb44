#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {

/// Glides the scroll view above it until the nearest of its children, or with none its own object, is in the middle.
/// It does so when it is enabled and when asked.
class ScrollCentering : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<ScrollCentering>& type);

    void recenter();

    /// Also whenever a drag ends.
    bool followsDrags = false;
    Ref<SceneObject> centeredObject;

protected:
    void onEnable() override;

private:
    void dragFinished();
};

} // namespace platform
