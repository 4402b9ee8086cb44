#pragma once

#include "dialogs/DialogBase.h"

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class LobbyGame;
class PageScroller;

/// Lets the player choose a locked machine to unlock for good, from a paged list sorted by unlock level, and sends
/// the choice to the server, which then unlocks it. It also keeps the list of machines that can still be chosen, and
/// holds each granted choice back while a level-up or a jackpot win is still to be shown.
class SelectGameUnlockDialog : public DialogBase {
public:
    static constexpr const char* DIALOG_TYPE = "select_game_unlock";

    static void describe(Description<SelectGameUnlockDialog>& type);

    static void setupGameList();
    static void removeGameFromLists(const Shared<LobbyGame>& game);
    static bool shouldShowDialog(const std::string& feature, const std::string& eventId);
    static bool shouldShowDialogForFeature(const std::string& feature);
    /// Waits its turn behind the choices granted before it.
    static void showDialog(const std::string& feature, const std::string& eventId);
    static bool readyToShowDialog();
    static void showQueuedDialog();
    static void showDialog(const Shared<Dict>& args);
    static void showFtueJXT(const Shared<Dict>& args);
    /// Lower levels first, and equal ones by name.
    static int unlockLevelSortingFunction(const Shared<LobbyGame>& one, const Shared<LobbyGame>& two);
    static void resetStaticClassData();

    std::string getStatsKingdom() const;

    void init() override;
    void onFadeInComplete() override;
    void close() override {}

    void clickClose();
    void unlockGame(const Shared<LobbyGame>& game);
    void onCreateGamePanel(Ref<SceneObject> panel, int page);

    Ref<RichText> titleLabel;
    Ref<RichText> subtitleLabel;
    Ref<PageScroller> pageScroller;
    std::string eventID;
    std::string featureName;
    int numUnlocks = 1;

    static inline List<Shared<LobbyGame>> gamesToDisplay;
    static inline bool isWaitingForLevelUpEvent = false;
    static inline bool isWaitingForProgressiveJackpot = false;
    /// Each granted choice that has not been shown yet, oldest first.
    static inline List<Shared<Dict>> queuedDialogArgs;

protected:
    void update() override;
};

} // namespace casino
