#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/routines/IRuxoYieldInstruction.h"

namespace casino {

/// Waits for a time, which does not pass while the routine is paused.
class RuxoWaitForSeconds : public IRuxoYieldInstruction {
public:
    explicit RuxoWaitForSeconds(float seconds);

    bool isFinished() const override { return secondsRemaining <= 0; }
    void update(float deltaTime) override;

private:
    float secondsRemaining;
};

/// Waits for a number of its routine's steps.
class RuxoWaitForEndOfFrame : public IRuxoYieldInstruction {
public:
    explicit RuxoWaitForEndOfFrame(unsigned frames = 1);

    bool isFinished() const override { return FramesRamaining == 0; }
    void update(float deltaTime) override;

    unsigned FramesRamaining;
};

/// Waits until all of its members are finished. Routines among them run on their own targets.
class RuxoParrallelYieldInstruction : public IRuxoYieldInstruction {
public:
    explicit RuxoParrallelYieldInstruction(List<Shared<IRuxoYieldInstruction>> parallels);

    bool isFinished() const override;
    void setPaused(bool paused) override;
    void start() override;
    void update(float deltaTime) override;
    void finish() override;

private:
    List<Shared<IRuxoYieldInstruction>> parallels;
};

} // namespace casino
