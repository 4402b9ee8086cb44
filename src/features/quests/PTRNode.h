#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

class PTRNodeInfo;

/// One challenge on the board: locked, current or done, and a button that opens the challenge.
class PTRNode : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<PTRNode>& type);

    void init(const Shared<PTRNodeInfo>& nodeInfo, int nodeIndex);
    void setState(int thisNode);
    void onClick();

    Shared<PTRNodeInfo> info;

private:
    Ref<Sprite> rewardSprite;
    Ref<Sprite> challengeSprite;
    Ref<SceneObject> glowSprite;
    Ref<SceneObject> questionMark;
    Ref<SceneObject> mainIconContainer;
    bool debugUnlockAllNodes = false;
    std::string newChallengeSFX = "PTRShowNewGoal";
};

} // namespace casino
