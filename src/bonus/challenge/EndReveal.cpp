/*
 * Greys out items and plays the steps of a reveal. step() is a plain function, so its sound starts
 * when it is called, not when the returned routine runs.
 */
#include "bonus/challenge/EndReveal.h"

#include "media/audio/Audio.h"
#include "platform/widgets/Widget.h"
#include "ui/touch/SkippableWait.h"

namespace casino {

void EndReveal::greyOut(const Ref<Widget>& widget)
{
    if (widget)
        widget->setColor(GREY);
}

Routine EndReveal::step(Shared<SkippableWait> wait, std::string sound, float seconds, bool mapSound)
{
    if (!wait->isSkipping && !sound.empty())
        Audio::play(mapSound ? Audio::soundMap(sound) : sound);
    return wait->wait(seconds);
}

} // namespace casino
