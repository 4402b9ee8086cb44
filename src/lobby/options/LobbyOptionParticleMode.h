#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"
#include "platform/scene/SceneObject.h"

namespace casino {

/// Gives a tile's effect its other look if it is made while the player has to choose a machine.
class LobbyOptionParticleMode : public Component {
public:
    static void describe(Description<LobbyOptionParticleMode>& type);

protected:
    void onCreate() override;

private:
    Ref<SceneObject> normalMode;
    Ref<SceneObject> confirmSelectionMode;
};

} // namespace casino
