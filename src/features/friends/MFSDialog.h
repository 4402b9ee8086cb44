/*
 * Holds the state of one friend picker: its arguments, the candidate lists, the members shown and
 * the counts that drive the send button and the select-all switch. init sets the arguments, and
 * the lists are rebuilt after a send that leaves the dialog open. The counts describe shownFriends
 * alone, so code that changes a check mark has to bring selectedCount along. The numbers behind
 * the two enums serve as array indexes, which ties their order to the arrays declared next to
 * them.
 */
#pragma once

#include "dialogs/DialogBase.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"
#include "platform/math/Color.h"

#include <array>

namespace platform {
class ImageButton;
class RichText;
class TextInput;
} // namespace platform

namespace casino {

class Charm;
class FriendListItem;
class ListScroller;
class ListScrollerItem;
class LobbyGame;
class SendToFriendsTab;
class SocialMember;

/// Picks the friends to whom an invite, credits, free spins or a charm go, or whom the player asks for credits.
class MFSDialog : public DialogBase {
public:
    // The values 0 to 4 index COOLDOWN_LOCALIZATION_KEYS, so a new mode needs a key at the same
    // position: SPINS is 2 and reads "mfs_spins_sent_cooldown". MODE_COUNT has no key.
    enum class Mode { INVITE = 0, CREDITS = 1, SPINS = 2, ASK = 3, CHARMS = 4, MODE_COUNT = 5 };
    // A value is both the tab's place in the scene's tab groups and its index in TAB_NAMES. NONE
    // is -1 and must not be used as an index as it stands.
    enum class Tab { NONE = -1, ALL_FRIENDS = 0, GAME_FRIENDS = 1, LIKES_GAMES = 2, TAB_COUNT = 3 };

    // Caps the rows built for one tab or one search, and with them the number of friends a single
    // send can reach.
    static constexpr int MAX_PLAYERS_SHOWN = 50;
    static constexpr const char* DIALOG_TYPE_KEY = "mfs_enhanced";
    static constexpr const char* ASK_FOR_COINS_LAST_TIME = "askForCoinsLastTime";
    /// Eighteen hours between two asks for credits that the lobby surfaces by itself.
    static constexpr int ASK_FOR_CREDITS_COOLDOWN = 64800;
    static constexpr std::array<const char*, 3> TAB_NAMES = {"all_friends", "game_friends", "likes_games"};
    static constexpr std::array<const char*, 5> COOLDOWN_LOCALIZATION_KEYS = {"mfs_invited_cooldown",
        "mfs_credits_sent_cooldown", "mfs_spins_sent_cooldown", "mfs_ask_credits_cooldown", "mfs_charms_cooldown"};

    static void describe(Description<MFSDialog>& type);

    static void showDialog(Mode mode, const Shared<SocialMember>& defaultMember = nullptr);
    static void showDialog(const Shared<Dict>& args, bool doShowImmediately = false);
    static bool canOpenAskForCredits();
    static bool shouldSurfaceAskForCredits();
    static bool canPopulateFriends(Mode mode);
    static bool isMemberValid(const Shared<SocialMember>& member, Mode mode);
    /// Puts the loaded badge under the anchor in D::DATA, and shows both.
    static void badgeLoadCallbackSuccess(std::string assetPath, Value loaded, Shared<Dict> data);
    static void badgeLoadCallbackFailure(std::string assetPath, Shared<Dict> data);

    void init() override;
    void close() override {}

    Ref<SendToFriendsTab> currentTab() const;
    void tabClicked(Ref<SceneObject> go);
    void selectAllClicked();
    void sendClicked();
    void closeClicked();
    void OnInputChanged(Ref<TextInput> input);
    void toggleFriend(Ref<FriendListItem> listItem);

    Mode mode = Mode::INVITE;
    Tab selectedTab = Tab::NONE;
    // Kept by hand with each change of a mark, not counted from the members.
    int selectedCount = 0;
    // Counts the valid members among those shown. Twenty rows with three on cooldown give 17.
    int maxCount = 0;
    // With a send limit this can be true although fewer than maxCount friends are checked, since
    // selecting all stops at the limit.
    bool allSelected = false;
    /// -1 is no limit; only charms set one.
    int friendSendLimit = -1;
    Shared<LobbyGame> game;
    std::string bonusGame;
    Shared<Charm> charm;
    // Narrows the automatic check marks to this one friend. It is emptied once the friend has been
    // sent to or select all is clicked.
    Shared<SocialMember> defaultMember;
    List<Shared<SocialMember>> allFriends;
    List<Shared<SocialMember>> gameFriends;
    List<Shared<SocialMember>> likesGamesFriends;
    // Runs parallel to itemMap: both get one entry for each row, in the same order.
    List<Shared<SocialMember>> shownFriends;
    bool isButtonPulsing = false;

    List<Ref<SendToFriendsTab>> tabUIOne;
    List<Ref<SendToFriendsTab>> tabUITwo;
    List<Ref<SendToFriendsTab>> tabUIThree;
    Ref<SceneObject> standardBackground;
    Ref<SceneObject> charmsBackground;
    Ref<RichText> titleLabel;
    Ref<RichText> descriptionLabel;
    Ref<RichText> messageLabel;
    Ref<SceneObject> statusBar;
    Ref<RichText> statusBarFirstText;
    Ref<RichText> statusBarSecondText;
    Ref<SceneObject> statusBarProgress;
    Ref<RichText> statusTitleLabel;
    Ref<ImageButton> sendButton;
    Ref<TextInput> searchInput;
    Ref<ListScroller> listScroller;
    Ref<SceneObject> listItemTemplate;
    Ref<SceneObject> selectAllButton;
    Ref<SceneObject> selectAllText;
    List<Ref<SceneObject>> selectAllElements;
    List<Ref<SceneObject>> deselectAllElements;
    Ref<SceneObject> giftedSpinsBadgeAnchor;
    Color unselectedTabTextColor = {0.7f, 0.7f, 0.7f, 1};
    Color friendInvitedColor = {0.68235296f, 1, 0.27058825f, 1};

protected:
    void update() override;

private:
    static bool isIncentivizedInvite(Mode mode);
    /// Says how many friends may still be sent the charm.
    void describeCharmsLeft() const;
    void populateFriends();
    void selectTab(Tab tab);
    void refreshFriends();
    void updateStatusPanel();
    void setSelectAllElements();
    Routine configureFriendPanel(Shared<ListScrollerItem> item);
    void setCheckmarkIcon(const Ref<FriendListItem>& listItem, const Shared<SocialMember>& member) const;
    void setMemberSelectAllStatus(Shared<ListScrollerItem> item);
    void setSendButton(bool isEnabled);
    void registerTabs(const List<Ref<SendToFriendsTab>>& group);
    void fillTabs();
    void logOpened();
    /// "share_" and the mode's name in lower case.
    std::string shareKingdom() const;
    void clearPermission(const Shared<SocialMember>& member) const;

    // Holds only the tabs found in the group that the mode uses, so a lookup can come back null.
    OrderedMap<Tab, Ref<SendToFriendsTab>> tabs;
    List<Shared<ListScrollerItem>> itemMap;
};

ENUM_NAMES(MFSDialog::Mode, INVITE, CREDITS, SPINS, ASK, CHARMS, MODE_COUNT);
ENUM_NAMES(MFSDialog::Tab, NONE, ALL_FRIENDS, GAME_FRIENDS, LIKES_GAMES, TAB_COUNT);

} // namespace casino
