#include "slots/games/AutospinIdle.h"

#include "app/Glb.h"
#include "platform/engine/Time.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

bool AutospinIdle::hasPassedSince(float since)
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    if (!game || !game->hasAutoSpinsRemaining())
        return false;
    const float limit = Glb::MOBILE_AUTO_CLOSE_DIALOG_SECONDS;
    return limit > 0 && Time::realTime() - since >= limit;
}

void AutospinIdle::restart()
{
    since = Time::realTime();
}

bool AutospinIdle::hasPassedWhile(bool isWaiting)
{
    if (isWaiting && !wasWaiting)
        restart();
    wasWaiting = isWaiting;
    return isWaiting && hasPassed();
}

} // namespace casino
