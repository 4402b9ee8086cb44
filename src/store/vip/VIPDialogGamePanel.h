#pragma once

#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Renderer;
class RichText;
class Sprite;
class Texture;
} // namespace platform

namespace casino {

class Dict;
class LobbyGame;
class VIPLevel;

/// One VIP machine in the VIP dialog: its picture and the level that opens it, or a coming-soon card.
class VIPDialogGamePanel : public RuxoCoroutineBehaviour {
public:
    static void describe(Description<VIPDialogGamePanel>& type);

    /// None shows the coming-soon card with the early-access level.
    void setGame(const Shared<LobbyGame>& game);

    Ref<RichText> nameLabel;
    Ref<Sprite> vipSprite;
    Ref<Renderer> gameImageRenderer;
    Ref<RichText> gameNameLabel;
    Ref<SceneObject> gameParent;
    Ref<SceneObject> comingSoonParent;
    Shared<LobbyGame> game;

private:
    void showLevel(const Shared<VIPLevel>& level);
    void imageLoaded(Shared<Texture> texture, Shared<Dict> data);
};

} // namespace casino
