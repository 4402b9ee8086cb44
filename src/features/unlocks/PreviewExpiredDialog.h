#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class Renderer;
class RichText;
} // namespace platform

namespace casino {

/// Sends the player back to the lobby from a machine that is no longer open to them.
class PreviewExpiredDialog : public DialogBase {
public:
    static void describe(Description<PreviewExpiredDialog>& type);

    static void showDialog();
    void init() override;
    void onFadeInComplete() override;
    void lobbyClicked() { returnToLobby(); }
    void closeClicked() { returnToLobby(); }

protected:
    void update() override;
    virtual std::string levelText(const std::string& level) const { return level; }

private:
    void returnToLobby();

    Ref<RichText> subTitle;
    Ref<RichText> description;
    Ref<RichText> levelLabel;
    Ref<Renderer> gameTexture;
};

} // namespace casino
