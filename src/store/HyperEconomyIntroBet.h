#pragma once

#include "core/Prelude.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace casino {

class GameTimer;

/// Points out the new bets over a machine's spin panel, once, to a player who knew the old economy.
class HyperEconomyIntroBet : public Component {
public:
    static void describe(Description<HyperEconomyIntroBet>& type);

    /// The lights take turns this often.
    static constexpr float LIGHT_TIME = 0.3f;

    /// Whether the overlay is to be made; other prompts hold back while it would show.
    static bool shouldShow() { return false; }

    void screenTouched();

    Ref<Transform> arrowParent;
    Vec2 arrowFloatDestination;
    List<Ref<SceneObject>> lights;
    std::string trackingPhylum;

protected:
    void onCreate() override;
    void update() override;

private:
    void close();

    float startX = 0;
    float startY = 0;
    int lightSwitch = 0;
    Shared<GameTimer> lightSwitchTimer;
    bool hasPlayedSound = false;
};

} // namespace casino
