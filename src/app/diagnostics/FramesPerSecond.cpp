/*
 * Each update adds one frame's rate to a sum, and the routine measure turns the sum into a text
 * and a colour once per interval, then starts it afresh.
 */
#include "app/diagnostics/FramesPerSecond.h"

#include "app/diagnostics/MemoryHelper.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/render/Screen.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/templates/Description.h"

namespace casino {

namespace {

constexpr int bitsOfMebibyte = 20;

// With a target of 60, a rate of 45 or more is green, one above 30 is yellow, and 30 itself is
// red.
Color colorFor(float fps)
{
    const float target = Screen::targetFrameRate();
    if (fps >= target * 0.75f)
        return Color::green();
    return fps > target * 0.5f ? Color::yellow() : Color::red();
}

} // namespace

REGISTER_COMPONENT(FramesPerSecond, RuxoCoroutineBehaviour);

void FramesPerSecond::describe(Description<FramesPerSecond>& type)
{
    type.field("frequency", &FramesPerSecond::frequency);
}

void FramesPerSecond::onEnable()
{
    RuxoCoroutineBehaviour::onEnable();
    StartCoroutine(measure());
}

void FramesPerSecond::onDisable()
{
    RuxoCoroutineBehaviour::onDisable();
    StopAllCoroutines();
    accum = 0;
    frames = 0;
    sFPS.clear();
}

void FramesPerSecond::update()
{
    // A frame without elapsed time, as in a pause, would divide by zero.
    if (Time::delta() <= 0)
        return;
    accum += Time::scale() / Time::delta();
    ++frames;
}

Routine FramesPerSecond::measure()
{
    while (true) {
        // This is the mean of the frames' rates, so rates of 100 and 25 give 62.5. An interval
        // without frames, such as the first, reads 0.
        const float fps = frames > 0 ? accum / frames : 0;
        sFPS = formatText("FPS: {0:0.0}  Memory: {1}", fps, MemoryHelper::GetMemoryResidentBytes() >> bitsOfMebibyte);
        color = colorFor(fps);
        accum = 0;
        frames = 0;
        co_yield RuxoWaitForSeconds(frequency);
    }
}

} // namespace casino
