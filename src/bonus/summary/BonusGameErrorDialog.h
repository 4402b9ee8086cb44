#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
class TextureWidget;
} // namespace platform

namespace casino {

class JSON;
class LobbyGame;

/// Tells the player what a bonus paid whose summary they missed.
class BonusGameErrorDialog : public DialogBase {
public:
    static void describe(Description<BonusGameErrorDialog>& type);

    static void showDialog(const Shared<JSON>& data);
    static void sendServerAcknowledgement(const Shared<JSON>& data);
    void init() override;
    void onFadeInComplete() override;
    void okClicked() { closeClicked(); }
    void closeClicked();

    Ref<RichText> gameName;
    Ref<RichText> credits;
    Ref<TextureWidget> gameTexture;

protected:
    void update() override;

private:
    Shared<LobbyGame> game;
};

} // namespace casino
