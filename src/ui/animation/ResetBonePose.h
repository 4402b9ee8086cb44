#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Remembers the pose of everything below it as it was created, and puts that back on request.
class ResetBonePose : public RuxoCoroutineBehaviour {
public:
    void SaveDefaultPose(const Ref<Transform>& bone);
    void ResetToDefaultPose();

protected:
    void onCreate() override { SaveDefaultPose(transform()); }

private:
    struct Pose {
        Ref<Transform> bone;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    List<Pose> defaultBonePose;
};

} // namespace casino
