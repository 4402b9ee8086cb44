#pragma once

#include "core/Prelude.h"
#include "core/game/LoadingScreen.h"
#include "platform/base/EnumNames.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Panel;
class RichText;
} // namespace platform

namespace casino {

class GameTimer;
class LoadingJXT;
class LoadingMVL;
class ShroudScript;
class UIMeterWidget;

/// The screen that covers every login and change of scene. Each showing is a transaction of the crash reporter.
class Loading : public RuxoCoroutineBehaviour {
public:
    using LoadingTransactionTarget = LoadingScreen::LoadingTransactionTarget;
    using LoadingTransactionResult = LoadingScreen::LoadingTransactionResult;

    /// How long a social login may take once the app is back in the foreground.
    static constexpr int LOGIN_TIMEOUT_SECONDS = 20;

    static void describe(Description<Loading>& type);
    static Held<Loading> instance();
    static Held<LoadingMVL> mvl();
    static Held<LoadingJXT> jxt();

    /// True from the start of a showing to the end of its hiding.
    static bool isLoading();
    static void show(LoadingTransactionTarget loadingTarget);
    /// The screen goes, and calls back, once the meter has run to its end.
    static void hide(LoadingTransactionResult result, GenericDelegate callback = {});
    /// Makes the meter follow that bundle's download.
    static void addDownload(const std::string& bundleName);

    virtual void init();
    virtual void setDownloadingStatus(bool downloading, std::string loadingMessage);
    virtual void setAlpha(float alpha);
    void setStageLabel(const std::string& labelText);
    void resolutionChangeHandler() { adjustForResolution(); }
    void pauseHandler(bool isPaused);

    Ref<ShroudScript> shroud;
    bool isDownloading = false;
    /// Set while a social login has taken the player out of the app.
    bool isLoggingIn = false;

protected:
    virtual void adjustForResolution() {}
    void update() override;
    void lateUpdate() override;
    virtual void cancelDownloadClicked();
    virtual Routine showMe(LoadingTransactionTarget target);
    virtual void hideMe(LoadingTransactionResult newResult, GenericDelegate callback);
    virtual Routine displayedProgressFinished();
    virtual void finishHiding();

    float alpha() const;
    bool isFullyShown() const { return isShowing && alpha() >= 1; }

    Ref<UIMeterWidget> meter;
    Ref<RichText> loadingLabel;
    Ref<RichText> stageLabel;
    float displayedProgress = 0;
    bool isHiding = false;

private:
    void checkLoginTimeout();
    void followDownloads();
    void moveMeter();
    bool canCancel() const;
    void beginTransaction(LoadingTransactionTarget target);
    void recordResult(LoadingTransactionResult newResult);
    void endTransaction(bool succeeded);

    Ref<SceneObject> displayParent;
    Ref<Panel> loadingPanel;
    Ref<SceneObject> downloadingGroup;
    Ref<RichText> cancelLabel;

    bool isShowing = false;
    bool shouldHide = false;
    float actualProgress = 0;
    GenericDelegate hideCallback;
    List<std::string> downloadBundles;
    Shared<GameTimer> resetTimer;

    bool isTransactionActive = false;
    LoadingTransactionTarget loadingTarget = LoadingTransactionTarget::NONE;
    LoadingTransactionResult loadingTransactionResult = LoadingTransactionResult::NONE;
    std::string transactionName;
};

ENUM_NAMES(Loading::LoadingTransactionTarget, NONE, LOBBY_LOGIN, LOBBY, GAME);
ENUM_NAMES(Loading::LoadingTransactionResult, NONE, SUCCESS, FAIL);

} // namespace casino
