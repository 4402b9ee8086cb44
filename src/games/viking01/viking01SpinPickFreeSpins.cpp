#include "games/viking01/viking01SpinPickFreeSpins.h"

#include "media/audio/Audio.h"
#include "platform/templates/Description.h"

namespace casino {

REGISTER_COMPONENT(viking01SpinPickFreeSpins, SpinPickFreeSpins);

void viking01SpinPickFreeSpins::describe(Description<viking01SpinPickFreeSpins>& type) {}

Routine viking01SpinPickFreeSpins::revealPickem(int index)
{
    // The broken stone leaves its number behind, and the values that were not won go to the stones still standing.
    Audio::play("freespin_minipick_picked");
    pickemObjects[index]->setActive(false);
    co_yield StartCoroutine(SpinPickFreeSpins::revealPickem(index));
}

} // namespace casino
