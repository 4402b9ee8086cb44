/*
 * Declares a message and the static registry that holds one message per key. setData fills the
 * fields from a record, and MOTDFramework then uses them to order the message and to match it to a
 * surfacing point. Derived kinds can override how a message is read, judged, shown and marked as
 * seen.
 */
#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"

namespace casino {

class JSON;
class LobbyGame;

/// One message of the day, and the registry of them all. Features with a dialog of their own derive from it.
class MOTDDialogData : public Counted {
public:
    static constexpr std::string_view NEW_GAME_PREFIX = "new_game_";
    // These defaults fill the texts that a new-game record leaves out. {0} stands for the game's
    // key, which is keyName without the prefix.
    static constexpr const char* DEFAULT_NEW_GAME_LOC_TITLE_STRING = "new_game";
    static constexpr const char* DEFAULT_NEW_GAME_IMAGE_BACKGROUND_FORMAT = "motd/MOTD_{0}.jpg";
    static constexpr const char* DEFAULT_NEW_GAME_LOC_SUBHEADING_FORMAT = "motd_{0}_body_title";
    static constexpr const char* DEFAULT_NEW_GAME_LOC_BODY_TEXT_FORMAT = "motd_{0}_body_text";
    static constexpr const char* DEFAULT_NEW_GAME_LOC_ACTION_1_STRING = "play_now";
    static constexpr const char* DEFAULT_NEW_GAME_COMMAND_ACTION_1_FORMAT = "game:{0}";

    static void populateAll(const List<Shared<JSON>>& items);

    /// The first message of a key stays.
    static void addMotdData(const std::string& keyName, const Shared<MOTDDialogData>& data);
    // Blanks around the key are ignored. The result is null while there is no registry.
    static Shared<MOTDDialogData> find(const std::string& key);
    static List<std::string> motdKeys();
    static bool isNewGame(const JSON& item);
    static void checkForDynamicMotd();
    // Without a registry this only logs warnings and leaves newGameMotdData as it was.
    static void setNewGameMOTD(const std::string& gameKey);
    static void resetStaticClassData();
    virtual void setData(const JSON& item);

    /// For the developer panel.
    virtual std::string noShowReason() const;
    virtual bool shouldShow() const;
    virtual void show();
    virtual void markSeen();

    /// The game that the first button launches, if it launches one.
    Shared<LobbyGame> action1Game() const;

    static inline Shared<MOTDDialogData> newGameMotdData;
    static inline List<std::string> recentlySeenNewGames;

    std::string keyName;
    // Lower values come earlier in the queue.
    int sortIndex = 0;
    std::string argument;
    std::string imageBackground;
    std::string appearance;
    std::string locTitle;
    std::string locSubheading;
    std::string locBodyTitle;
    std::string locBodyText;
    std::string locAction1;
    std::string locAction2;
    std::string commandAction1;
    std::string commandAction2;
    // Set by setData; populateAll removes a message for which it is false.
    bool isValidTokens = true;
    bool isCloseHidden = false;
    bool shouldShowAppEntry = false;
    bool shouldShowRTL = false;
    bool shouldShowVip = false;
    bool shouldShowPreLobby = false;
    int maxViews = 1;
    std::string statName;
    int cooldown = 0;
    // Text gathered while the tokens are checked, which noShowReason adds to its answer.
    std::string otherNoShowReasons;

private:
    static void addFixedKinds();

    void readTexts(const JSON& item);
    bool checkForValidTokens(const List<std::string>& tokens);

    // Mutable so that the const action1Game can keep the game it found.
    mutable Shared<LobbyGame> _action1Game;

    // No value means that no messages have been read yet, which setNewGameMOTD tells apart from a
    // registry that is merely empty.
    static inline std::optional<OrderedMap<std::string, Shared<MOTDDialogData>>> all;
};

} // namespace casino
