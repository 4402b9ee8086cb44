#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class LobbyGame;

/// Tells what it takes to open a machine that the player has tapped too early.
class LockedGameDialog : public DialogBase {
public:
    static void describe(Description<LockedGameDialog>& type);

    static void showDialog(const Shared<LobbyGame>& game);
    void init() override;
    void onFadeInComplete() override;
    bool isChallengeBasedUnlock() const;
    void okClicked() { closeClicked(); }
    void closeClicked();

protected:
    void update() override;

private:
    void showGame();

    Ref<RichText> subhead;
    Ref<RichText> gameName;
    Ref<RichText> gameFeatures;
    Ref<RichText> levelLabel;
    Ref<Renderer> gameRenderer;
    Ref<SceneObject> levelBasedMessage;
    Ref<SceneObject> challengeBasedMessage;
    Shared<LobbyGame> game;
};

} // namespace casino
