/*
 * Flips a sprite through numbered pictures and fades it out. onCreate expands the written frame
 * data into one entry per tick, and play picks the tick from the elapsed time, so a slow frame
 * skips pictures instead of lengthening the pass.
 */
#include "ui/animation/UISpriteAnimator.h"

#include "platform/base/Format.h"
#include "platform/base/Log.h"
#include "platform/base/Regex.h"
#include "platform/base/Strings.h"
#include "platform/engine/Time.h"
#include "platform/math/Scalar.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(UISpriteAnimator, RuxoCoroutineBehaviour);

void UISpriteAnimator::describe(Description<UISpriteAnimator>& type)
{
    type.method("play", &UISpriteAnimator::play)
        .field("sprite", &UISpriteAnimator::sprite)
        .field("spriteBaseName", &UISpriteAnimator::spriteBaseName)
        .field("frameData", &UISpriteAnimator::frameData)
        .field("durationSeconds", &UISpriteAnimator::durationSeconds)
        .field("fadeOutSeconds", &UISpriteAnimator::fadeOutSeconds)
        .field("playUponAwake", &UISpriteAnimator::playUponAwake)
        .field("loopCount", &UISpriteAnimator::loopCount);
}

List<int> UISpriteAnimator::buildFrameList(const List<std::string>& frameData)
{
    List<int> frames;
    for (const std::string& written : frameData) {
        const std::string entry = trim(written);
        const List<std::string> parts = split(entry, '.');
        // "3.2" adds 3 twice, and a count of 0 or less adds nothing. An entry without a dot or
        // with unreadable numbers is logged and left out; a blank one is dropped silently.
        const std::optional<int> frame = parts.count() > 1 ? tryParseInt(parts[0]) : std::nullopt;
        const std::optional<int> displayCount = frame ? tryParseInt(parts[1]) : std::nullopt;
        if (displayCount)
            frames.insert(frames.end(), std::max(*displayCount, 0), *frame);
        else if (!entry.empty())
            logError("Invalid data entered for frame data: " + entry
                + ". Must be in the format \"<frame no>.<display count>\"");
    }
    return frames;
}

Routine UISpriteAnimator::play()
{
    if (isPlaying || !sprite || frames.empty())
        co_return;
    isPlaying = true;
    // An earlier run has left the sprite at alpha 0.
    sprite->setAlpha(1);

    for (int pass = 0; loopCount <= 0 || pass < loopCount; ++pass) {
        float elapsed = 0;
        int tick = 0;
        // A pass is over as soon as its last tick has shown.
        do {
            // With 4 ticks over 1 second, 0.6 seconds gives tick 2. A frame that lands on the full
            // second gives 4, which is held to the last index, 3.
            tick = static_cast<int>(unmix(0, durationSeconds, elapsed) * static_cast<float>(frameCount()));
            show(frames[std::min(tick, frameCount() - 1)]);
            elapsed += Time::delta();
            // Comes before the loop's test, so each pass takes at least one frame and endless
            // looping cannot lock up on a duration of 0.
            co_yield nextFrame;
        } while (tick < frameCount() - 1 && durationSeconds > 0);
    }
    show(frames.back());

    // With no fade time the loop is skipped, which also avoids dividing by 0, and the sprite
    // vanishes at once.
    for (float elapsed = 0; elapsed < fadeOutSeconds; elapsed += Time::delta()) {
        sprite->setAlpha(1 - elapsed / fadeOutSeconds);
        co_yield nextFrame;
    }
    sprite->setAlpha(0);
    isPlaying = false;
}

void UISpriteAnimator::onCreate()
{
    if (!sprite)
        sprite = component<Sprite>();
    frames = buildFrameList(frameData);
    if (!sprite || frames.empty())
        setEnabled(false);
    else if (playUponAwake)
        StartCoroutine(play());
}

void UISpriteAnimator::show(int frame)
{
    // A base name of "Coin" and frame 3 give "Coin 3". The name goes first, so that the sizing
    // works on the new picture.
    sprite->setSpriteName(formatText("{0} {1}", spriteBaseName, frame));
    sprite->makePixelPerfect();
}

} // namespace casino
