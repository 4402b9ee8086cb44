#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace platform {
class Label;
class RichText;
} // namespace platform

namespace casino {

class Dict;
class GameTimer;
class JSON;
class LabelWrapper;
class LobbyGame;

/// A jackpot that all players share. The server knows its pool, and its labels count up towards the newest value.
class ProgressiveJackpot : public Counted {
public:
    enum class Type { NONE, STANDARD, MULTI, GIANT, VIP, BUY };

    /// A label takes this much longer than the refresh period, so it is still moving when the next value arrives.
    static constexpr float ROLLUP_BUFFER_TIME = 2;

    explicit ProgressiveJackpot(const Shared<JSON>& data);
    static void populateAll(const List<Shared<JSON>>& dataArray);
    static Shared<ProgressiveJackpot> find(const std::string& keyName);
    static void resetStaticClassData();
    /// For the end of the app: a game reset leaves the labels as they are.
    static void forgetLabels();

    // The machines that carry it.
    void setGame(const Shared<LobbyGame>& carrier, bool isVIPGame = false);
    static void removeUnknownGames();
    /// Whether the first has the lower ceiling.
    static bool sortByMaxJackpot(const Shared<ProgressiveJackpot>& a, const Shared<ProgressiveJackpot>& b);

    // The pool.
    int64_t pool() const { return _pool; }
    void setPool(int64_t value);
    void reset() { setPool(resetValue); }

    /// For every frame: asks for the pools when that is due, and moves the labels on.
    static void update();
    static void getUpdatedPoolInfo();

    // Labels. Each shows at most one jackpot.
    void registerLabel(const Shared<LabelWrapper>& label);
    void registerLabel(const Ref<Label>& label);
    void registerLabel(const Ref<RichText>& label);
    void unregisterLabel(const Shared<LabelWrapper>& label);
    static bool isLabelWrapperNull(const Shared<LabelWrapper>& label);
    void updateRollup();

    // Server events.
    static void registerEventDelegates();
    static void processJackpotInfo(Shared<JSON> data);
    static void processJackpotTaken(Shared<JSON> data);
    static void processJackpotWon(Shared<JSON> data);
    static void showWin(Shared<JSON> data);
    /// Whether the player should hear of the win under D::CUSTOM_INPUT.
    static bool isValidToShow(Shared<Dict> args);

    static OrderedMap<std::string, Shared<ProgressiveJackpot>> all;
    static inline List<Shared<LobbyGame>> allGames;
    static inline List<Shared<ProgressiveJackpot>> allWithRegisteredLabels;
    static inline Shared<ProgressiveJackpot> vipJackpot;
    static inline Shared<ProgressiveJackpot> giantJackpot;
    static inline Shared<ProgressiveJackpot> buyCreditsJackpot;
    /// The player's own wins, held back until the reel game shows them.
    static inline List<Shared<JSON>> winEvents;
    static inline List<std::string> blacklist;
    static inline bool doesGameUnlockProgressiveExist = false;

    std::string keyName;
    Type type = Type::NONE;
    std::string name;
    std::string description;
    int64_t minWagerMultiplier = 0;
    int64_t maxJackpot = 0;
    /// The pool after a win.
    int64_t resetValue = 0;
    bool shouldGrantGameUnlock = false;
    List<std::string> possibleGameKeys;
    /// The machine that it was last attached to.
    Ref<LobbyGame> game;

private:
    /// False for a second jackpot of a kind of which there can be only one.
    bool claimSpecialRole();
    void announceWinner(const Shared<JSON>& data);
    static void refresh();

    static inline Shared<GameTimer> updateTimer;
    static inline float lastRollupUpdateTime = 0;
    static inline float rollupDelay = 0;

    int64_t _pool = 0;
    float lastPoolUpdateTime = 0;
    float currentRollupValue = 0;
    float rollupStart = 0;
    float rollupDifference = 0;
    List<Shared<LabelWrapper>> labels;
};

} // namespace casino
