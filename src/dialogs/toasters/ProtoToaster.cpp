/*
 * Keeps one request for a toaster and tells, from the clock, the player's setting, its spawner and
 * an optional callback, whether it may still be shown and how long to wait.
 */
#include "dialogs/toasters/ProtoToaster.h"

#include "dialogs/toasters/ToasterManager.h"
#include "platform/engine/Time.h"

#include <algorithm>

namespace casino {

ProtoToaster::ProtoToaster(ToasterType type, Shared<Dict> args, Ref<SceneObject> spawner, float delayTime)
    : type(type)
    , args(args ? args : Dict::create())
    , spawningObject(spawner)
    , spawnTime(Time::realTime())
    , waitTime(delayTime)
    , shouldCheckSpawnObject(spawner != nullptr)
{
}

bool ProtoToaster::isValid() const
{
    if (isProgressiveNotification() && !ToasterManager::isPlayerAlertsOn())
        return false;
    // An empty reference alone could mean that no spawner was given, so the flag from construction
    // tells that apart from a destroyed one.
    if (shouldCheckSpawnObject && !spawningObject)
        return false;
    const Value validation = args->valueOr(D::CALLBACK);
    return !validation.is<ValidationDelegate>() || validation.as<ValidationDelegate>()(args);
}

bool ProtoToaster::isProgressiveNotification() const
{
    return type == ToasterType::GIANT_PROGRESSIVE || type == ToasterType::PROGRESSIVE_NOTIF
        || type == ToasterType::VIP_PROGRESSIVE;
}

float ProtoToaster::delayTime() const
{
    // A wait of 10 seconds gives 6 after 4 seconds, and 3 rather than 2 after 8.
    return std::max(waitTime - (Time::realTime() - spawnTime), TOASTER_POP_DELAY);
}

} // namespace casino
