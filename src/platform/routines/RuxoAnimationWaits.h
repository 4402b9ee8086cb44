#pragma once

#include "platform/base/Handles.h"
#include "platform/routines/IRuxoYieldInstruction.h"

#include <string>

namespace platform {
class Animator;
class ClipPlayer;
class Tween;
struct AnimationClip;
} // namespace platform

namespace casino {

/// Plays a clip and waits until it is no longer playing.
class RuxoAnimationYieldInstruction : public IRuxoYieldInstruction {
public:
    RuxoAnimationYieldInstruction(Ref<ClipPlayer> animation, const std::string& clipName);
    RuxoAnimationYieldInstruction(Ref<ClipPlayer> animation, Shared<const AnimationClip> clip);

    bool isFinished() const override { return finished; }
    void setPaused(bool paused) override;
    void start() override;
    void update(float deltaTime) override;
    void finish() override { finished = true; }

private:
    Ref<ClipPlayer> animation;
    Shared<const AnimationClip> clip;
    bool finished = false;
    bool m_paused = false;
    float pausedTime = 0;
};

/// Plays an animator's state and waits until the animator has been in it and has left it.
class RuxoAnimatorYieldInstruction : public IRuxoYieldInstruction {
public:
    RuxoAnimatorYieldInstruction(Ref<Animator> animator, std::string name, int layer = 0);

    bool isFinished() const override { return finished; }
    void setPaused(bool paused) override;
    void start() override;
    void update(float deltaTime) override;
    void finish() override { finished = true; }

private:
    Ref<Animator> animator;
    std::string name;
    int layer;
    bool started = false;
    bool finished = false;
    bool m_paused = false;
};

/// Waits until a tween has ended, been stopped or lost its object.
class RuxoTweenYieldInstruction : public IRuxoYieldInstruction {
public:
    explicit RuxoTweenYieldInstruction(Ref<Tween> tween);

    bool isFinished() const override;
    void setPaused(bool paused) override;
    void finish() override;

private:
    Ref<Tween> tween;
};

} // namespace casino
