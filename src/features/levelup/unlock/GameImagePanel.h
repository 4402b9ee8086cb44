#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Renderer;
class RichText;
class Texture;
} // namespace platform

namespace casino {

class Dict;
class LobbyGame;

/// A machine's lobby picture on a small panel: dark until the picture arrives, and the machine's name in its place
/// when it does not. The panels of the unlock messages and choices derive from it.
class GameImagePanel : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<GameImagePanel>& type);

    /// False without a game.
    bool showGame(const Shared<LobbyGame>& shownGame);
    void textureLoaded(Shared<Texture> tex, Shared<Dict> args);

    Ref<Renderer> image;
    Ref<RichText> gameNameLabel;
    /// Left out by the panels that show no level.
    Ref<RichText> unlockLevel;
    Shared<LobbyGame> game;

protected:
    /// Each panel words the missing picture its own way.
    virtual void pictureMissing();
};

} // namespace casino
