#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/widgets/Pivot.h"

namespace casino {

/// Fits a 3D object into an area of the UI.
class WidgetMeshObjectAnchor : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<WidgetMeshObjectAnchor>& type);

    void fitObject();
    void attachObject(const Ref<SceneObject>& object);

    Vec2 areaSize;
    /// Tells the author on which side of the area the origin lies; the fit does not use it.
    Pivot anchor = Pivot::Bottom;
    Ref<SceneObject> scaleObject;

protected:
    void update() override;

private:
    Vec2 lastSize;
};

} // namespace casino
