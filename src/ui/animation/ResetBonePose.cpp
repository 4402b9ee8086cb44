/*
 * Walks the hierarchy once at creation, storing local poses, and later writes them back bone by
 * bone.
 */
#include "ui/animation/ResetBonePose.h"

#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(ResetBonePose, RuxoCoroutineBehaviour);

void ResetBonePose::SaveDefaultPose(const Ref<Transform>& bone)
{
    defaultBonePose.push_back({bone, bone->localPosition(), bone->localRotation(), bone->localScale()});
    for (const Ref<Transform>& child : bone->children())
        SaveDefaultPose(child);
}

void ResetBonePose::ResetToDefaultPose()
{
    for (const Pose& pose : defaultBonePose) {
        // A bone destroyed since then is skipped. Bones added later are not in the list and keep
        // their pose.
        if (!pose.bone)
            continue;
        pose.bone->setLocalPosition(pose.position);
        pose.bone->setLocalRotation(pose.rotation);
        pose.bone->setLocalScale(pose.scale);
    }
}

} // namespace casino
