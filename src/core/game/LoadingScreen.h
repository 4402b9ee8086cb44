#pragma once

#include <string>

namespace casino {

/// The loading screen, for the floors below the game: whether it shows, and showing or hiding it around a login, a
/// change of scene or a download. The game's Loading defines these (app/loading/Loading.cpp), so a program without it
/// does not link; it names its transactions with these enumerations.
struct LoadingScreen {
    enum class LoadingTransactionTarget { NONE, LOBBY_LOGIN, LOBBY, GAME };
    enum class LoadingTransactionResult { NONE, SUCCESS, FAIL };

    /// Loading::isLoading(): true from the start of a showing to the end of its hiding.
    static bool isLoading();
    /// Loading::show().
    static void show(LoadingTransactionTarget target);
    /// Loading::hide(): the screen goes once its meter has run to the end.
    static void hide(LoadingTransactionResult result);
    /// Loading::addDownload(): the meter follows that bundle's download.
    static void addDownload(const std::string& bundleName);
    /// Whether the screen that shows is waiting for a download rather than a scene.
    static bool isDownloading();
    /// Marks that a social login has taken the player out of the app, or has come back.
    static void setLoggingIn(bool isLoggingIn);
    /// The small line under the meter, where a tester reads which server the game talks to.
    static void setStageLabel(const std::string& labelText);
};

} // namespace casino
