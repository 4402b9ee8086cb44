#pragma once

#include "app/loading/Loading.h"

namespace platform {
class Material;
class Renderer;
class Texture;
class TextureWidget;
} // namespace platform

namespace casino {

class Dict;

/// The loading screen of the JXT edition: messages that follow the meter to the lobby, and a game's icon on the way to
/// it.
class LoadingJXT : public Loading {
public:
    static constexpr const char* GAME_ICON_URL = "loading_screen/jxt_game_icons/{0}.jpg";
    static constexpr const char* DEFAULT_LOADING_MSG_LOC_KEY_BASE = "jxt_loading_message_";
    static constexpr const char* DEFAULT_LOADING_MSG_LOC_KEY_THEMED_BASE = "jxt_loading_message_themed_";

    static void describe(Description<LoadingJXT>& type);

    void init() override;

private:
    void update() override;
    void setAlpha(float alpha) override;
    Routine showMe(LoadingTransactionTarget target) override;
    void setDownloadingStatus(bool downloading, std::string loadingMessage) override;

    /// Gives the theme, which is stored so that the next start has it before the live data.
    std::string updateLoadingScreenTheme();
    void checkToEnableCustomLoadingScreen();
    void enableCustomLoadingScreen(bool enable);
    void moveStageTextTo(const Ref<RichText>& label);
    void showGamePart();
    void gameIconLoaded(Shared<Texture> icon, Shared<Dict> data);
    void moveLogoTo(const Ref<Transform>& anchor);
    std::string milestoneMessage() const;
    static std::string getLoadingMessage();

    Ref<SceneObject> CustomLoadingParent;
    Ref<SceneObject> DefaultLoadingParent;
    Ref<TextureWidget> CustomLoadingScreenUITexture;
    Ref<RichText> customStageURLLabel;
    /// The stage label of the default artwork, which takes the text back when the themed artwork goes.
    Ref<RichText> defaultStageLabel;
    Ref<Transform> loadingBarParent;
    Ref<Transform> defaultLoadingBarAnchor;
    Ref<Transform> customLoadingBarAnchor;
    Ref<SceneObject> loadingGame;
    Ref<SceneObject> loadingLobby;
    Ref<Renderer> gameIconRenderer;
    Ref<SceneObject> gameImageParent;
    Ref<Panel> backgroundPanel;
    Ref<Transform> logoParent;
    Ref<Transform> gameLogoAnchor;
    Ref<Transform> lobbyLogoAnchor;
    Ref<RichText> lobbyLabel;
    Ref<RichText> tmLabel;

    Shared<Material> gameIconMaterial;
    int currentMilestone = 0;
    bool doCustomScreen = false;
};

} // namespace casino
