/*
 * Tells when a wait during autospins has lasted long enough, and picks one of the active objects
 * at random.
 */
#include "slots/games/AutospinIdle.h"

#include "app/Glb.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/scene/SceneObject.h"
#include "slots/games/SlotBaseGame.h"

namespace casino {

bool AutospinIdle::hasPassedSince(float since)
{
    const Held<SlotBaseGame> game = SlotBaseGame::instance();
    if (!game || !game->hasAutoSpinsRemaining())
        return false;
    const float limit = Glb::MOBILE_AUTO_CLOSE_DIALOG_SECONDS;
    // A limit of 0 or less turns this off. With a limit of 30, a wait begun at 100 passes at 130.
    return limit > 0 && Time::realTime() - since >= limit;
}

Ref<SceneObject> AutospinIdle::pickAmong(const List<Ref<SceneObject>>& objects)
{
    List<Ref<SceneObject>> shown;
    for (const Ref<SceneObject>& object : objects) {
        if (object && object->isActive())
            shown.push_back(object);
    }
    return shown.empty() ? nullptr : shown[Random::range(0, shown.count())];
}

void AutospinIdle::restart()
{
    since = Time::realTime();
}

bool AutospinIdle::hasPassedWhile(bool isWaiting)
{
    // The clock restarts only as a wait begins, so this must also be called while not waiting, or
    // the next wait would go on from the old start.
    if (isWaiting && !wasWaiting)
        restart();
    wasWaiting = isWaiting;
    return isWaiting && hasPassed();
}

} // namespace casino
