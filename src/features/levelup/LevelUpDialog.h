#pragma once

#include "core/Prelude.h"
#include "dialogs/DialogBase.h"

#include <algorithm>

namespace platform {
class RichText;
} // namespace platform

namespace casino {

class JSON;

/// Takes the server's level-ups, and congratulates the player. A level counts from when it is collected here.
class LevelUpDialog : public DialogBase {
public:
    static void describe(Description<LevelUpDialog>& type);

    struct Bonuses {
        int64_t credits = 0;
        int vipPoints = 0;
    };

    static constexpr const char* LEVEL_UP_BONUS_BACKGROUND_PATH = "misc_dialogs/JXT/LevelUpDialogBlastBG.png";

    static void registerEventDelegates();

    /// A level that was announced but not collected comes with the next login.
    static void resetStaticClassData();

    /// With 0, it only lists what passive level-ups have already awarded.
    static void showDialog(int level);
    /// Whether a level-up dialog waits in the queue to open, as it does through a run of autospins.
    static bool isWaitingToOpen() { return waitingLevel > 0; }
    /// A level reached while the dialog waits joins it: the dialog, once it opens, tells and pays every level up to
    /// the highest, where each would have brought a dialog of its own, one after the other.
    static void raiseWaitingLevel(int level) { waitingLevel = std::max(waitingLevel, level); }

    /// What the levels after the first, up to the second, award.
    static Bonuses getLevelUpBonuses(int fromLevel, int toLevel);
    static void applyLevelUp(int fromLevel, int toLevel, Bonuses awarded);
    void init() override;

    virtual void collectClicked() = 0;

    virtual void closeClicked();
    /// Closed by something other than its own buttons, such as a purchase's credit that closes what is on top, the
    /// level is still taken in: the server has paid it. A reset that discards the dialog leaves it for the next start.
    void close() override;

    /// The level that the experience meter has yet to take up, or 0.
    static inline int eventNewLevel = 0;
    static inline int passiveLevelUps = 0;
    /// Set by the developer panel before it asks for levels. It holds until a level-up takes in the level that the
    /// jump reached: a level-up that was waiting to be collected when the jump was asked for is taken in first, and
    /// must leave the jump's own unlocks as quiet as the panel promises.
    static inline bool isDevLevelUp = false;

protected:
    void update() override;

    /// Pays once, however often the back key or a button asks.
    void collect();

    Ref<RichText> levelLabel;
    bool _isPassiveMode = false;
    int64_t bonusCreditsForLevel = 0;
    int bonusVipForLevel = 0;
    int oldLevel = 0;
    int newLevel = 0;

private:
    static void levelUpEvent(Shared<JSON> data);
    static void levelVIPEvent(Shared<JSON> data);

    /// The highest level whose credits the server has paid and the client has yet to collect, or 0.
    static inline int bookedLevel = 0;
    /// The level of the dialog that waits in the queue, or 0 when none does.
    static inline int waitingLevel = 0;
    /// A VIP level that the points of a level-up reached, announced once that level-up has closed; 0 when none waits.
    static inline int vipLevelAfterLevelUp = 0;
    static bool isLevelUpUnderWay();
    /// The level that the server announced for the developer panel's jump, until a level-up takes it in; 0 while
    /// the jump's announcement has yet to come.
    static inline int devLevelUpTarget = 0;

    Ref<RichText> passiveRewardsLabel;
    Ref<RichText> collectButtonLabel;
    Ref<RichText> rewardCoinsLabel;
    Ref<RichText> rewardPointsLabel;
    bool isCollected = false;
};

} // namespace casino
