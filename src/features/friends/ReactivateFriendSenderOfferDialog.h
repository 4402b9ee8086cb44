/*
 * Declares the sender's offer dialog with the state that its stages share. init() copies ids and
 * amounts from the offer, and the click handlers and routines work from those copies. The scene
 * references belong to parts that are shown, retracted or destroyed as the stages pass.
 */
#pragma once

#include "dialogs/DialogBase.h"

#include <optional>

namespace platform {
class Animator;
class RichText;
} // namespace platform

namespace casino {

class ButtonHandler;
class FacebookFriendInfo;
class JSON;
class SkippableWait;

/// Offers the player a reward for inviting a lapsed friend back: the offer, a wall post, a pick of a bag of credits,
/// and a reminder of the bounty that waits for the friend's return.
class ReactivateFriendSenderOfferDialog : public DialogBase {
public:
    // An opening colour tag; the closing one is added when the text is built.
    static constexpr const char* HIGHLIGHT_COLOR = "<#df2dff>";
    // The lighter variant, used in the wall post and the reminder.
    static constexpr const char* HIGHLIGHT_COLOR_IN_DARK = "<#f1a4ff>";
    // This delay and the next three are in seconds from init(); the later ones are waits inside
    // the routines.
    static constexpr float LOGO_ANIM_DELAY = 0.5f;
    static constexpr float BG_MUSIC_DELAY = 3.0f;
    static constexpr float DOG_SOUND_DELAY = 3.8f;
    static constexpr float BUTTON_SOUND_DELAY = 6.0f;
    static constexpr float TIME_TO_RETRACT_INTRO = 1.0f;
    static constexpr float TIME_TO_SHOW_PICK_GAME = 2.5f;
    static constexpr float BANNER_ANIM_DELAY = 1.0f;
    // Pause between opening the picked bag and the first of the others.
    static constexpr float WAITING_TO_REVEAL_GREY_PICKS = 1.5f;
    static constexpr float INTERVAL_TO_REVEAL_GREY_PICKS = 1.0f;
    static constexpr float REMINDER_ANIM_DELAY = 1.0f;

    static void describe(Description<ReactivateFriendSenderOfferDialog>& type);
    static void showDialog(const Shared<JSON>& response);

    void init() override;
    void close() override;
    virtual void clickClose();
    void introAcceptClicked();
    void facebookAcceptClicked();
    void itemClicked(Shared<Dict> args);
    void collectClicked();
    Routine playBackgroundMusicWithDelay();
    Routine showPickGameAndFB();
    Routine showBannerAnimationWithDelay();
    // The tag is the index of the picked bag.
    Routine itemRevealAnim(int tag);
    Routine showReminderDialog();

    std::string eventID;
    // Used to look up the friend and to name them to the server; receiverFBID serves the wall post
    // alone.
    std::string receiverQID;
    std::string receiverFBID;
    std::string favoriteGameKey;
    // The game's name, or its key when the game is not found.
    std::string favoriteGameName;
    // Paid on collect, whichever bag was tapped.
    int64_t pickedCoinAmount = 0;
    /// Whether the offer had a pick amount at all; without one the bag shows blank and pays nothing.
    bool hasPickedCoinAmount = false;
    // Amounts for the bags not picked, in bag order with the picked one left out.
    List<int64_t> revealedCoinAmount;
    // True from accepting the wall post until the first bag is clicked.
    bool isPickable = false;

    Ref<RichText> bodyMessageLabel;
    Ref<RichText> rewardAmountLabel;
    Ref<RichText> facebookBodyMessage;
    Ref<RichText> congratTextLabel;
    Ref<RichText> reminderTextLabel;
    Ref<FacebookFriendInfo> receiverInfo;
    Ref<FacebookFriendInfo> facebookIcon;
    Ref<Animator> dogAnimator;
    Ref<Animator> paperAnimator;
    Ref<Animator> introBubbleAnimator;
    Ref<Animator> introButtonAnimator;
    Ref<Animator> facebookAnimator;
    Ref<Animator> pickItemAnimator;
    Ref<Animator> pickBannerAnimator;
    Ref<Animator> speechBubbleAnimator;
    Ref<Animator> rewardButtonAnimator;
    Ref<Animator> rewardReminderAnimator;
    Ref<SceneObject> coinParticles;
    Ref<SceneObject> closeButton;
    // Entry i of this list and of the next two belongs to the same bag.
    List<Ref<ButtonHandler>> pickItems;
    List<Ref<Animator>> itemAnimators;
    List<Ref<RichText>> coinLabels;

protected:
    void update() override;

private:
    static void play(const Ref<Animator>& animator, const std::string& state);
    static void show(const Ref<Animator>& animator, bool isShown);
    void count(const std::string& phylum, const std::string& family, const std::string& genus) const;
    void setPickable(bool isEnabled);
    // No amount means a blank label, which differs from an amount of 0.
    void showCoins(int bag, std::optional<int64_t> amount);

    // Shared by all the waits between the bags that were not picked.
    Shared<SkippableWait> revealWait;
    // Goes from false to true once and is not set back, so one dialog pays at most once.
    bool hasCollected = false;
};

} // namespace casino
