#pragma once

#include "dialogs/DialogBase.h"
#include "features/inbox/InboxPanelType.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/StaticHeld.h"
#include "platform/math/Color.h"

#include <functional>

namespace platform {
class ImageButton;
class RichText;
class Texture;
} // namespace platform

namespace casino {

class InboxItem;
class InboxListItem;
class InboxTab;
class ListScroller;
class ListScrollerItem;
class SortColumnButton;
class SocialMember;

/// The inbox: tabs of gifts and requests from friends, suggestions of friends to help and invite, and charms.
class InboxDialog : public DialogBase {
public:
    enum class Tab { NONE = -1, CREDITS = 0, SPINS = 1, CHARMS = 2, TAB_COUNT = 3 };
    using PanelType = InboxPanelType;

    static constexpr int NUM_OF_HELPEES = 5;
    static constexpr int INVITEES_PER_PAGE = 5;
    static constexpr const char* INBOX_IMAGE_PATH = "inbox_icons/";
    static constexpr const char* INBOX_REVEAL_SPRITE_NAME = "unlock_mystery";
    static constexpr const char* HANDLE_CHARM_OUTCOME = "handle_charm_outcome";

    static void describe(Description<InboxDialog>& type);

    static void showDialog(Tab initialTab);
    static void resetStaticClassData();

    void init() override;
    void close() override;
    virtual void initalizeWithData();
    virtual void selectTab(Tab tabIndex);
    virtual void updateMessageText();

    void tabClicked(Ref<SceneObject> go);
    void clickItemAccept(Shared<ListScrollerItem> listScrollerItem);
    void closeItem(Shared<InboxItem> item, Ref<InboxListItem> listItem);
    void helpAllClicked();
    void inviteAllClicked();
    void collectAllClicked();
    void charmsLegendClicked();
    void charmsLearnMoreClicked();
    /// Orders the rows by who they are from, A to Z, and a second tap back into the inbox's own order.
    void sortBySenderClicked();
    void clickClose();
    /// The gift sender's reports, for the inbox that is open.
    static void sentCallback(const List<std::string>& successQids, PanelType sentWithPanelType);
    static void inviteErrorCallback(const List<std::string>& ids);
    static bool isOpen() { return static_cast<bool>(instance); }
    /// Credits that land while the inbox shows, such as what a gift to friends pays back, are told on the inbox
    /// itself with its flying coin: a notice at the top waits for the dialog to go. False when no inbox shows.
    static bool tellCreditsLanding(int64_t amount);
    Routine configureItemPanel(Shared<ListScrollerItem> item);
    void gamePicLoaded(Shared<Texture> tex, Shared<Dict> data);

    Ref<InboxTab> currentTab() const;
    /// Null for a tab that this inbox does not show.
    Ref<InboxTab> findTab(Tab tab) const
    {
        const Ref<InboxTab>* found = _tabs.find(tab);
        return found ? *found : nullptr;
    }
    Tab selectedTab() const { return _selectedTab; }
    int getEffectiveLimit(const Shared<InboxItem>& item) const;
    static int64_t creditsWithVIPBonus(int64_t credits);
    static List<Shared<SocialMember>> getRandomFriends(const List<Shared<SocialMember>>& sourceList, int listSize,
        const std::function<bool(const Shared<SocialMember>&)>& conditionCheck);
    static int getNumberOfGiftableFriends();

    /// The dialog most recently opened; absent once it is gone.
    static inline StaticHeld<InboxDialog> instance;
    /// Set while a gifted game started from the inbox is on its way, so that the lobby holds its prompts.
    static inline bool didLaunchBonusGame = false;

    List<Ref<InboxTab>> tabUINoCharms;
    List<Ref<InboxTab>> tabUICharms;
    Ref<ListScroller> listScroller;
    Ref<SceneObject> listPanelTabletTemplate;
    Ref<SceneObject> listPanelSmallDeviceTemplate;
    Ref<RichText> messageLabel;
    Ref<ImageButton> helpAllButton;
    Ref<ImageButton> collectAllButton;
    Ref<ImageButton> inviteAllButton;
    Ref<ImageButton> charmsLegendButton;
    Ref<Transform> flyingCoinDestination;
    Ref<SceneObject> risingTextTemplate;
    Ref<SceneObject> waitingLabel;
    Ref<SceneObject> noCharmsInfo;
    /// The header's "From" column; may be absent.
    Ref<SortColumnButton> sortBySenderButton;

    List<Ref<InboxTab>> tabUI;
    List<Shared<InboxItem>> _credits;
    List<Shared<InboxItem>> _spins;
    List<Shared<InboxItem>> _charms;
    List<Shared<InboxItem>> _results;
    List<Shared<SocialMember>> _helpFriends;
    List<Shared<SocialMember>> _inviteFriends;

protected:
    void update() override;

    /// Under "inbox_icons/", set by an edition's dialog before the rows are built.
    std::string receiveCreditsIcon;
    std::string sendCreditsIcon;
    std::string inviteIcon;

private:
    Ref<SceneObject> listPanelTemplate() const;
    Shared<ListScrollerItem> findInboxListItem(const Shared<InboxItem>& item) const;
    List<Shared<InboxItem>>& getInboxItemList(const Ref<InboxListItem>& row);
    Routine waitForServerThenBuild();
    void routeItems();
    void addHelpRows();
    void addInviteRows();
    void setButtonCounts();
    void setCount(const Ref<InboxTab>& tab);
    void setupHelpAllButton();
    void setupInviteAllButton();
    void setupCollectAllButton();
    void refreshList();
    void removeListItem(const Shared<InboxItem>& item, const Ref<InboxListItem>& row);
    void disableItem(const Shared<ListScrollerItem>& item);
    void checkLimitReachedItem(const Shared<ListScrollerItem>& item);
    void limitReachedItem(const Ref<InboxListItem>& row);
    void setGamePic(const Ref<InboxListItem>& row);
    static void moveMessageForGamePic(const Ref<InboxListItem>& row, float direction);
    void acceptItem(Shared<InboxItem> entry, bool doRefresh);
    Routine flyingCoin(int64_t amount);
    void acceptCredits(Shared<InboxItem> entry);
    void acceptFreeSpins(Shared<InboxItem> entry);
    void viewCharm(Shared<InboxItem> entry);
    void helpFriend(Shared<InboxItem> entry);
    void answerWithCredits(Shared<InboxItem> entry);
    void thanksForCredits(Shared<InboxItem> entry);
    void inviteFriend(Shared<InboxItem> entry);
    void collectIncentive(Shared<InboxItem> entry);
    /// Inside its experiment, while claims remain for the day.
    static bool canGrantIncentive();
    void fillRow(const Ref<InboxListItem>& row, const Shared<InboxItem>& entry);
    Color colorOf(const std::string& key) const;
    void revealCharm(const Shared<InboxItem>& entry);
    static Shared<JSON> findDelayedCharm(const std::string& eventKey);
    void markSent(const List<std::string>& successQids, PanelType sentWithPanelType);
    void reopenInvites(const List<std::string>& ids);

    Tab _selectedTab = Tab::NONE;
    OrderedMap<Tab, Ref<InboxTab>> _tabs;
    List<Shared<ListScrollerItem>> _itemMap;
    OrderedMap<std::string, Color> bgColors;
    bool _didInit = false;
};

ENUM_NAMES(InboxDialog::Tab, NONE, CREDITS, SPINS, CHARMS, TAB_COUNT);

} // namespace casino
