#pragma once

#include <string>

namespace casino {

/// The loading screen, for the floors below the game: whether it shows, and showing or hiding it around a login, a
/// change of scene or a download. The game's Loading answers through these pointers, which it sets as the program
/// starts; it names its transactions with these enumerations.
struct LoadingScreen {
    enum class LoadingTransactionTarget { NONE, LOBBY_LOGIN, LOBBY, GAME };
    enum class LoadingTransactionResult { NONE, SUCCESS, FAIL };

    static inline bool (*isLoadingOf)() = nullptr;
    static inline void (*showOf)(LoadingTransactionTarget target) = nullptr;
    static inline void (*hideOf)(LoadingTransactionResult result) = nullptr;
    static inline void (*addDownloadOf)(const std::string& bundleName) = nullptr;
    static inline bool (*isDownloadingOf)() = nullptr;
    static inline void (*setLoggingInOf)(bool isLoggingIn) = nullptr;
    static inline void (*setStageLabelOf)(const std::string& labelText) = nullptr;

    /// Loading::isLoading(): true from the start of a showing to the end of its hiding.
    static bool isLoading() { return isLoadingOf && isLoadingOf(); }
    /// Loading::show().
    static void show(LoadingTransactionTarget target)
    {
        if (showOf)
            showOf(target);
    }
    /// Loading::hide(): the screen goes once its meter has run to the end.
    static void hide(LoadingTransactionResult result)
    {
        if (hideOf)
            hideOf(result);
    }
    /// Loading::addDownload(): the meter follows that bundle's download.
    static void addDownload(const std::string& bundleName)
    {
        if (addDownloadOf)
            addDownloadOf(bundleName);
    }
    /// Whether the screen that shows is waiting for a download rather than a scene.
    static bool isDownloading() { return isDownloadingOf && isDownloadingOf(); }
    /// Marks that a social login has taken the player out of the app, or has come back.
    static void setLoggingIn(bool isLoggingIn)
    {
        if (setLoggingInOf)
            setLoggingInOf(isLoggingIn);
    }
    /// The small line under the meter, where a tester reads which server the game talks to.
    static void setStageLabel(const std::string& labelText)
    {
        if (setStageLabelOf)
            setStageLabelOf(labelText);
    }
};

} // namespace casino
