#pragma once

#include "core/Prelude.h"
#include "platform/base/EnumNames.h"
#include "platform/math/Vector.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenOptions.h"

namespace casino {

/// One move of an object towards a destination, straight or along a path.
class TweenInstruction : public Counted {
public:
    static void describe(Description<TweenInstruction>& type);

    enum class TweenType { MOVE_TO, SCALE_TO };

    Routine executeTween();
    TweenOptions buildParams() const;

    TweenType tweenType = TweenType::MOVE_TO;
    Ease easetype = Ease::InQuad;
    Ref<SceneObject> tweenTargetGO;
    Ref<SceneObject> MoveDestinationGO;

    /// Each of these counts only when above 0.
    float time = -1;
    float speed = -1;
    float delay = -1;

    /// For each point, the fraction of the way to the destination along each axis.
    List<Vec3> movePath;
    bool shouldDestroyOnComplete = false;
    bool shouldWaitToComplete = false;

private:
    List<Vec3> pathTo(Vec3 destination) const;
};

ENUM_NAMES(TweenInstruction::TweenType, MOVE_TO, SCALE_TO);

} // namespace casino
