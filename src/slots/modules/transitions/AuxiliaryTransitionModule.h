#pragma once

#include "platform/math/Vector.h"
#include "slots/modules/transitions/BaseTransitionModule.h"

namespace casino {

/// Shows and animates an extra object as a matching bonus begins, and takes it away when the bonus has ended. The
/// bonus itself is handed over, and the base game restored, by another transition on the same game.
class AuxiliaryTransitionModule : public BaseTransitionModule {
public:
    static void describe(Description<AuxiliaryTransitionModule>& type);

    bool needsToExecuteOnBonusGameEnded() override { return doCleanup; }
    Routine executeOnBonusGameEnded() override;
    Routine executeOnPreBonusGameCreated() override;
    virtual Routine doAuxiliaryTransition();

    Ref<SceneObject> auxiliaryObject;
    bool doInstantiate = false;
    Vec3 AUXILIARY_OBJECT_OFFSET;
    float AnimDelay = 0;
    std::string animName;
    std::string idleAnimName;

protected:
    Ref<SceneObject> internalAuxiliaryObject;
    bool doCleanup = false;
};

} // namespace casino
