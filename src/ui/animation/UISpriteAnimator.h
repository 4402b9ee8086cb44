#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// Flips a sprite through numbered pictures, and then fades it out.
class UISpriteAnimator : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<UISpriteAnimator>& type);

    /// The picture's number for each tick, from entries such as "3.2", which shows picture 3 for two ticks.
    static List<int> buildFrameList(const List<std::string>& frameData);

    int frameCount() const { return frames.count(); }

    Routine play();

    Ref<Sprite> sprite;
    std::string spriteBaseName;
    List<std::string> frameData;
    float durationSeconds = 1;
    float fadeOutSeconds = 0;
    bool playUponAwake = false;
    /// 0 or less repeats for ever.
    int loopCount = 1;
    bool isPlaying = false;

protected:
    void onCreate() override;

private:
    void show(int frame);

    List<int> frames;
};

} // namespace casino
