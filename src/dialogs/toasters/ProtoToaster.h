#pragma once

#include "core/Prelude.h"
#include "core/collections/Dict.h"

namespace casino {

/// ALL only ever means "every type".
enum class ToasterType {
    ALL,
    AUTOCOLLECT,
    BUY_COIN_PROGRESSIVE,
    GENERIC,
    GIANT_PROGRESSIVE,
    PROGRESSIVE_NOTIF,
    VIP_PROGRESSIVE
};
ENUM_NAMES(ToasterType, ALL, AUTOCOLLECT, BUY_COIN_PROGRESSIVE, GENERIC, GIANT_PROGRESSIVE, PROGRESSIVE_NOTIF,
    VIP_PROGRESSIVE);

/// A toaster that waits to be shown.
class ProtoToaster : public Counted {
public:
    /// Under D::CALLBACK, it tells whether the toaster is still worth showing.
    using ValidationDelegate = Delegate<bool(Shared<Dict>)>;

    static constexpr float TOASTER_POP_DELAY = 3;

    ProtoToaster(ToasterType type, Shared<Dict> args, Ref<SceneObject> spawner, float delayTime);

    bool isValid() const;
    bool isProgressiveNotification() const;
    /// What remains of the wait, but at least TOASTER_POP_DELAY.
    float delayTime() const;

    ToasterType type;
    /// Never empty-handed: a toaster without arguments has an empty dictionary.
    Shared<Dict> args;
    /// The toaster is dropped when this has been destroyed.
    Ref<SceneObject> spawningObject;
    float spawnTime;
    float waitTime;
    bool shouldCheckSpawnObject;
};

} // namespace casino
