#pragma once

#include "bonus/ChallengeGame.h"
#include "core/waits/CoroutineRepeater.h"
#include "platform/base/EnumNames.h"
#include "slots/games/AutospinIdle.h"

#include <optional>

namespace platform {
class Animator;
class Label;
} // namespace platform

namespace casino {

class BaseBonusGameOutcome;
class PickGameButton;
class SlotOutcome;

/// What every choose-your-bonus screen of its own shares, whatever its buttons: the won bonus read from the spin, the
/// decoys dealt to the buttons that are not picked, the pick-me nudges until the one pick, and the start of the won
/// bonus once the reveal has played.
class PickPortalBase : public ChallengeGame {
public:
    static void describe(Description<PickPortalBase>& type);

    enum class PortalTypeEnum { NONE = -1, PICKING = 0, FREESPINS = 1, CREDITS = 2 };
    /// How the challenge's outcome is read.
    enum class BonusGameDataTypeEnum {
        WheelOutcome,
        PickemOutcome,
        NewBaseBonusOutcome,
        WheelOutcomeWithChildOutcomes,
        CrosswordOutcome
    };

    static constexpr const char* BONUS_PORTAL_BG_MUSIC_KEY = "bonus_portal_bg";
    static constexpr const char* PORTAL_VO_SOUND_KEY = "bonus_portal_vo";
    static constexpr const char* PORTAL_PICKME_SOUND_KEY = "bonus_portal_pickme";
    static constexpr const char* REVEAL_PICK_SOUND_KEY = "bonus_portal_reveal_bonus";
    static constexpr const char* REVEAL_PICK_PICKING_SOUND_KEY = "bonus_portal_reveal_picking";
    static constexpr const char* REVEAL_PICK_FREESPINS_SOUND_KEY = "bonus_portal_reveal_freespins";
    static constexpr const char* REVEAL_OTHERS_SOUND_KEY = "bonus_portal_reveal_others";
    static constexpr const char* REVEAL_OTHERS_PICKING_SOUND_KEY = "bonus_portal_reveal_others_picking";
    static constexpr const char* REVEAL_OTHERS_FREESPINS_SOUND_KEY = "bonus_portal_reveal_others_freespins";
    static constexpr const char* BONUS_PORTAL_END_PICKING_BG_MUSIC_KEY = "bonus_portal_end_picking_bg";
    static constexpr const char* BONUS_PORTAL_END_FREESPINS_BG_MUSIC_KEY = "bonus_portal_end_freespins_bg";
    static constexpr const char* POST_REVEAL_PICKING_SOUND_KEY = "bonus_portal_pickme_post_reveal";
    static constexpr const char* POST_REVEAL_FREESPINS_SOUND_KEY = "bonus_portal_freespins_post_reveal";

    /// The names under which a portal's outcome holds its bonuses, as they stand in the outcome. An empty credit name
    /// offers no credits.
    struct WonBonusNames {
        std::string challenge;
        std::string credit;
        /// The name that a free-spin bonus's summary shows, when it is not the free spins' own.
        std::string freeSpinOverride;
        BonusGameDataTypeEnum challengeView = BonusGameDataTypeEnum::WheelOutcome;
    };

    /// The kinds that the buttons may show: each kind once, then random ones until there are as many as buttons,
    /// shuffled. The won kind is taken out of it once it is known.
    static List<PortalTypeEnum> dealPortalTypes(int buttonCount, bool hasCreditBonus);
    /// The outcome that a portal presents: the base game's override, which it uses up, or the spin's own.
    static Shared<SlotOutcome> takePortalOutcome();
    /// Marks the outcome with each bonus that it holds and leaves the bonus manager their outcomes. The kind that the
    /// pick shows is the last found of challenge, credits and free spins; NONE when it holds none of them.
    static PortalTypeEnum readWonBonus(
        const Shared<SlotOutcome>& outcome, const WonBonusNames& names, const Shared<SlotOutcome>& freeSpins);
    static Shared<BaseBonusGameOutcome> createChallengeBonusData(
        BonusGameDataTypeEnum bonusOutcomeType, const Shared<SlotOutcome>& outcome);

    /// Most of a portal's sounds belong to a few machines, so each plays only where the game maps it.
    static void playIfMapped(const std::string& soundKey, float delay = 0);
    static void showObjects(const List<Ref<SceneObject>>& objects);
    static void hideObjects(const List<Ref<SceneObject>>& objects);

    /// The pick buttons' click: the first pick is taken, and plays out in choiceSelectedCoroutine.
    void choiceSelected(Ref<SceneObject> obj);
    /// From the end of the portal's intro until its one pick.
    bool isTakingPicks() const { return isInputEnabled && _didInit; }
    /// Until its one pick, its intro included.
    bool isBeforeItsPick() const { return !_didInit || isInputEnabled; }
    virtual Routine choiceSelectedCoroutine(Ref<SceneObject> obj) = 0;

protected:
    void update() override;

    /// Where a machine's own portal sets its constants, before anything else.
    virtual void setPseudoConstants() {}
    /// Runs first after the pick, and is waited for.
    virtual Routine gameSpecificSelectedCoroutine(Ref<PickGameButton> button) { return {}; }
    /// Writes a credit prize on the picked button, or a made-up one on another.
    virtual void setCreditText(Ref<PickGameButton> button, bool isPick) {}
    virtual Shared<SlotOutcome> getFreeSpinOutcome() = 0;
    /// One nudge of a random button, while the player has not picked.
    virtual Routine pickMeAnimCallback() = 0;
    /// What a pick may take now, each as a tap hands it to choiceSelected(). Under autospins one of them is picked for
    /// the player once the portal has taken picks for an autospin's idle time, since the pick only shows the bonus
    /// that the spin has won; a portal that offers none leaves its pick to the player.
    virtual List<Ref<SceneObject>> offeredChoices() const { return {}; }
    /// The shown objects of the buttons, in their order.
    template <class Button>
    static List<Ref<SceneObject>> shownObjectsOf(const List<Ref<Button>>& buttons)
    {
        List<Ref<SceneObject>> shown;
        for (const Ref<Button>& button : buttons) {
            if (button && button->sceneObject()->isActive())
                shown.push_back(button->sceneObject());
        }
        return shown;
    }

    Shared<BaseBonusGameOutcome> createChallengeBonusData(const Shared<SlotOutcome>& outcome);
    /// Starts the nudges, which run once the portal has set `_didInit` and takes picks.
    void startPickMe();
    void writeBottomText(const std::string& text);
    /// Starts the won bonus: a credit bonus from the base game, the others through the bonus manager.
    void beginBonus();

    List<Ref<Label>> bottomTextLabel;
    List<Ref<SceneObject>> objectsToHideOnPick;
    List<Ref<SceneObject>> objectsToShowOnPick;
    Ref<SceneObject> portalPicksBackdrop;
    Ref<Animator> portalPicksBackdropTextAnimator;
    Ref<Animator> backgroundAnimator;
    List<Ref<SceneObject>> objectsToHideForTransition;

    // The outcome.
    bool hasCreditBonus = true;
    BonusGameDataTypeEnum bonusOutcomeType = BonusGameDataTypeEnum::WheelOutcome;
    /// The names of the won bonuses in the outcome. The shared portal reads {0} in them as the game's key.
    std::string CHALLENGE_OUTCOME_NAME;
    std::string FREESPIN_OUTCOME_NAME;
    std::string CREDIT_OUTCOME_NAME;
    std::string FREESPIN_PORTAL_OVERRIDE_NAME;
    std::string CHALLENGE_LOCALIZATION_KEY;
    std::string FREESPIN_LOCALIZATION_KEY;

    float minPickMeTime = 1.5f;
    float maxPickMeTime = 2.5f;

    // Animator states.
    std::string PRE_REVEAL_PICK_ANIM_NAME;
    std::string POST_REVEAL_PICKING_ANIM_NAME;
    std::string POST_REVEAL_FREESPINS_ANIM_NAME;
    std::string REVEAL_PICKING_BACKGROUND_ANIM_NAME;
    std::string REVEAL_FREESPINS_BACKGROUND_ANIM_NAME;
    std::string PORTAL_PICKS_BACKDROP_EXIT_ANIM_NAME;
    std::string PORTAL_PICKS_BACKDROP_TEXT_EXIT_ANIM_NAME;
    std::string POST_REVEAL_FADE_PICKED_PICKING_ANIM_NAME;
    std::string POST_REVEAL_FADE_UNPICKED_PICKING_ANIM_NAME;
    std::string POST_REVEAL_FADE_PICKED_FREESPINS_ANIM_NAME;
    std::string POST_REVEAL_FADE_UNPICKED_FREESPINS_ANIM_NAME;

    // Waits, lengths and sound delays.
    float POST_INTRO_VO_WAIT = 0;
    float WAIT_BEFORE_ENDING_PORTAL = 0;
    float REVEAL_PICKING_ANIM_LENGTH = 0;
    float REVEAL_FREESPINS_ANIM_LENGTH = 0;
    float REVEAL_NOT_SELECTED_ANIM_LENGTH = 0;
    float PORTAL_VO_SOUND_KEY_DELAY = 0;
    float REVEAL_BONUS_VO_SOUND_KEY_DELAY = 0;
    float REVEAL_OTHERS_SOUND_KEY_DELAY = 0;

    // While it plays.
    bool isInputEnabled = false;
    Shared<SlotOutcome> bonusOutcome;
    PortalTypeEnum portalType = PortalTypeEnum::NONE;
    /// The kinds still to show on buttons that were not picked; the last is shown first.
    List<PortalTypeEnum> randomPortalTypeList;
    std::optional<CoroutineRepeater> pickMeController;

private:
    void pickForAnIdleRun();

    /// From the moment the portal takes picks.
    AutospinIdle choiceIdle;
};

ENUM_NAMES(PickPortalBase::PortalTypeEnum, NONE, PICKING, FREESPINS, CREDITS);
ENUM_NAMES(PickPortalBase::BonusGameDataTypeEnum, WheelOutcome, PickemOutcome, NewBaseBonusOutcome,
    WheelOutcomeWithChildOutcomes, CrosswordOutcome);

} // namespace casino
