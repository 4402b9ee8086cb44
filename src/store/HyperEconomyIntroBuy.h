#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

class GameTimer;

/// Shows the new buy page over the lobby, page by page, once, to a player who knew the old economy.
class HyperEconomyIntroBuy : public Component {
public:
    static void describe(Description<HyperEconomyIntroBuy>& type);

    static constexpr float LIGHT_TIME = 0.3f;

    /// Whether the overlay is to be made; other prompts hold back while it would show.
    static bool shouldShow() { return false; }
    /// The first intro sound for a player who has seen neither overlay, the second after that.
    static void playSound();

    void screenTouched();

    Ref<Transform> arrowParent;
    Ref<SceneObject> textThrobber;
    List<Ref<SceneObject>> lights;
    List<Ref<SceneObject>> textSprites;
    List<Ref<SceneObject>> messages;
    List<Ref<SceneObject>> sparkles;

protected:
    void onCreate() override;
    void update() override;

private:
    void showPage(int newPage);

    int page = 0;
    int lightSwitch = 0;
    Shared<GameTimer> lightSwitchTimer;
};

} // namespace casino
