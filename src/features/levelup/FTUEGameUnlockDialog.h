#pragma once

#include "dialogs/DialogBase.h"
#include "platform/math/Color.h"

namespace platform {
class ImageButton;
class Renderer;
class RichText;
} // namespace platform

namespace casino {

class LobbyGame;
class PageScroller;

/// A new player's first machines beyond the open ones: opened at once, chosen from a paged list as the game starts,
/// or chosen after the first spin, as the first-time experiment says. It keeps the configuration from the live data
/// and the choice that waits for the first spin; the dialog ends only through its unlock button.
class FTUEGameUnlockDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "ftue_game_select_dialog";
    static constexpr const char* COLUMN_IMAGE = "lobby_3d/column.png";

    static void describe(Description<FTUEGameUnlockDialog>& type);

    static void setupFtueGameList(const List<std::string>& gameList);
    static void setupForcedUnlockList(const List<std::string>& gameList);
    static void setupGameList();
    static int gameListSortFunction(const Shared<LobbyGame>& one, const Shared<LobbyGame>& two);
    static bool shouldShowDialog();
    static void showDialog(const std::string& feature, const std::string& eventId, int numUnlocks,
        const std::optional<List<std::string>>& preSelectedGameList);
    static void showDialogForReal(const Shared<Dict>& args);
    static void showQueuedFtue();
    static bool hasFtueWaiting() { return isFtueWaiting; }
    static void reSortMainLobby();
    static void resetStaticClassData();

    void init() override;
    void onFadeInComplete() override;
    void close() override {}

    /// False when the choice is full already.
    bool selectGame(const Shared<LobbyGame>& game);
    void deselectGame(const Shared<LobbyGame>& game);
    void setUnlockButtonState();
    void setSubtitles();
    void unlockGamesClicked();
    void onCreateGamePanel(Ref<SceneObject> panel, int page);
    List<Shared<LobbyGame>>& selectedGames() { return _selectedGames; }

    Ref<SceneObject> animationRoot;
    Ref<PageScroller> pageScroller;
    Ref<ImageButton> unlockButton;
    Ref<RichText> unlockButtonLabel;
    Ref<RichText> numUnlockSubtitleLabel;
    Ref<RichText> pinnedUnlockSubtitleLabel;
    Ref<Renderer> columnLeft;
    Ref<Renderer> columnRight;
    std::string eventID;
    int numUnlocks = 0;
    std::optional<List<std::string>> preSelectedGames;
    Color disabledColor{0.6f, 0.6f, 0.6f, 1};

    static inline List<Shared<LobbyGame>> ftueGamesToDisplay;
    static inline bool hasListBeenBuilt = false;
    static inline List<std::string> ftueGameList;
    static inline std::string pinnedUnlockedGame;
    static inline bool isPinnedUnlockValid = false;
    static inline int numUnlockableGames = 0;
    static inline List<std::string> forcedUnlockGames;
    static inline Shared<Dict> queuedArgs;
    static inline bool isFtueWaiting = false;
    static inline bool hasLoaded = false;

private:
    static void openForGood(const Shared<LobbyGame>& game);
    /// Sends the keys as one choice and lays the lobby out with them open.
    static void sendChoice(const List<std::string>& keys, const std::string& eventId);
    Routine hideDuringInit();
    Routine showWhenLoadingFinished();

    List<Shared<LobbyGame>> _selectedGames;
};

} // namespace casino
