#pragma once

#include "platform/gui/GuiView.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace casino {

/// Puts the routine scheduler through every kind of wait it knows, writing a line to the log at each step, and ends by
/// throwing; four screen buttons start and stop an endless routine by name. For a developer who compares the log with
/// what the scheduler promises, in the test scene "coroutine_test".
class CoroutineTest : public RuxoCoroutineBehaviour, public GuiView {
public:
    static constexpr const char* LOOP_NAME = "loop";
    static constexpr const char* ANIMATION_NAME = "CoroutineTestAnimation";

    static void describe(Description<CoroutineTest>& type);

    Routine doTest();
    Routine doSubTest();
    Routine doSubSubTest();
    Routine doUpper(std::string name);
    Routine doWait(float value);
    Routine doLoopTest(float loop);

    /// Where the web request goes: a page of our own server, so that the test needs no outside network.
    std::string requestUrl;
    bool loop = false;
    bool loop2 = false;

protected:
    void onStart() override;
    void onGui() override;

private:
    void stopLoops();
};

} // namespace casino
