/*
 * Declares the bonus's stages, its animation and sound names, and the hooks through which
 * PickingGame and TrayPickemGame reach it. The base classes supply the stage machinery, the button
 * lists and the jackpot amount; this class supplies what differs by character. The per-character
 * lists run in parallel and are indexed by the same number, so a character added or moved in one
 * has to be added or moved in all of them.
 */
#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"
#include "games/common/TrayPickemGame.h"

namespace casino {

/// The abbey's bell bonus: a rung bell shows who rang, that character's items hold credits, the jackpot or an
/// invitation to the tray round, whose RSVP card pays and raises the jackpot and whose goodbye ends the bonus.
class Downton01Pickem : public PickingGame<WheelOutcome, TrayPickemGame> {
public:
    static void describe(Description<Downton01Pickem>& type);

    // changeStage casts its int to this type to get the stage name it gives to enterStage, so the
    // values must agree with the stage numbers used there.
    enum class GameStageEnum { NONE = -1, BELL_PICK = 0, CHARACTER_ITEM_PICK = 1, TRAY_PICK = 2 };
    // These values are the positions in the character lists below: MARY is 2, so index 2 gives her
    // bell, items and voices. NONE is -1 and must not be used as an index.
    enum class GameCharacterEnum { NONE = -1, TOM = 0, EDITH = 1, MARY = 2, CORA = 3, ROBERT = 4 };

    // Reaches the base class through itemRevealSpacing.
    static constexpr float JACKPOT_TIME_BETWEEEN_DRESS_REVEALS = 0.15f;
    // The same state name as Downton01Bell::PICKME_ANIM_NAME, so a rename in the animator has to
    // be made in both places.
    static constexpr const char* BELL_PICKME_ANIM_NAME = "downton01_bellPick_pickme";
    static constexpr const char* TRAY_PICKME_ANIM = "downton01_trayPick_pickme";
    static constexpr const char* TRAY_IDLE_ANIM = "downton01_trayPick_idle";
    static constexpr const char* TRAY_RSVP_REVEAL_ANIM = "downton01_trayPick_revealRSVP";
    static constexpr const char* TRAY_GOODBYE_REVEAL_ANIM = "downton01_trayPick_revealGoodbye";
    static constexpr const char* BONUS_INTRO_VO_SOUND = "BonusIntroVODownton01";
    static constexpr const char* BELL_PICK_BG_MUSIC = "BonusP1Downton01";
    static constexpr const char* ITEM_PICK_BG_MUSIC = "BonusP2Downton01";
    static constexpr const char* TRAY_PICK_BG_MUSIC = "BonusP3Downton01";
    static constexpr const char* BELL_PICKED_SOUND = "BellPullBellDownton";
    static constexpr const char* REVEAL_JACKPOT_SOUND = "WhoRangRevealJackpot";
    // Played for a picked tray card as well as for picked credits.
    static constexpr const char* REVEAL_ITEM_CREDITS_SOUND = "WhoRangRevealCredit";
    static constexpr const char* EVERY_OTHER_ITEM_PICK_VO = "Downton01EveryOtherPickVO";
    // Started with playMusic, unlike the other reveal sounds, and followed by a switch to the item
    // music.
    static constexpr const char* REVEAL_INVITE_SOUND = "WhoRangRevealInvitation";
    static constexpr const char* REVEAL_BOUQUET_SOUND = "WhoRangRevealGoodbye";
    static constexpr const char* JACKPOT_VALUE_INCREASED_SOUND = "WhoRangAdvanceJackpotSparklyFs";
    static constexpr const char* BONUS_SUMMARY_VO = "BonusSummaryVODownton01";

    // Stars rise with the index: character 0 has 1 star and character 4 has 5.
    const List<int> CHARACTER_STAR_NUMBERS{1, 2, 3, 4, 5};
    const List<std::string> CHARACTER_PAYTABLE_NAMES{"downton01_tom_pickem", "downton01_edith_pickem",
        "downton01_mary_pickem", "downton01_cora_pickem", "downton01_robert_pickem"};
    const List<std::string> BELL_REVEAL_ANIM_NAMES{"downton01_bellPick_revealTom_withStars",
        "downton01_bellPick_revealEdith_withStars", "downton01_bellPick_revealMary_withStars",
        "downton01_bellPick_revealCora_withStars", "downton01_bellPick_revealRobert_withStars"};
    const List<std::string> ITEM_JACKPOT_REVEAL_ANIM_NAMES{"downton01_tom_revealChar", "downton01_edith_revealChar",
        "downton01_mary_revealChar", "downton01_cora_revealChar", "downton01_robert_revealChar"};
    // Read by pickMeState during the item stage, so a character must have been chosen by then.
    const List<std::string> ITEM_PICKME_ANIM_NAMES{"downton01_tom_pickme", "downton01_edith_pickme",
        "downton01_mary_pickme", "downton01_cora_pickme", "downton01_robert_pickme"};
    // Started on the items when the game first arrives from the bells, not on a return from the
    // trays.
    const List<std::string> ITEM_IDLE_ANIM_NAMES{"downton01_tom_idle", "downton01_edith_idle", "downton01_mary_idle",
        "downton01_cora_idle", "downton01_robert_idle"};
    const List<std::string> ITEM_REVEAL_CREDIT_ANIM_NAMES{"downton01_tom_revealCredits",
        "downton01_edith_revealCredits", "downton01_mary_revealCredits", "downton01_cora_revealCredits",
        "downton01_robert_revealCredits"};
    const List<std::string> ITEM_TRAY_REVEAL_ANIM_NAMES{"downton01_tom_revealTray", "downton01_edith_revealTray",
        "downton01_mary_revealTray", "downton01_cora_revealTray", "downton01_robert_revealTray"};
    // Played one second after the bell's own sound, and just for the picked bell.
    const List<std::string> BELL_CHARACTER_VO_SOUND_LIST{"TBImVeryTouchedIllAdmitIt", "ECThatsAllThereIsToIt",
        "LMIShouldHateToBePredictable", "CCIThinkItSoundsPerfect", "LGIOnlyEverWantWhatsBestForYou"};
    const List<std::string> REVEAL_JACKPOT_CHARACTER_VO_SOUND_LIST{"TBWouldntThinkToBigForMyBoots",
        "ECLoveHandsomeWhoCouldAskMore", "LMThankYouAlwaysSoSweet", "CCAcceptChangeDefendPast",
        "LGSoHappyFeelChestExplode"};
    const List<std::string> CHARACTER_FOUND_RSVP_CARD_VO_SOUNDS{
        "WhoRangRsvpTom", "WhoRangRsvpEdith", "WhoRangRsvpMary", "WhoRangRsvpCora", "WhoRangRsvpLordG"};

    using PickingGame::init;
    // An init declared here hides the base class's functions of that name, which is why the using
    // declaration above brings them back.
    void init() override;
    void changeStage(int newStage) override;

    Ref<SceneObject> jackpotLabelScaler;
    // One portrait for each character, in the order of GameCharacterEnum; unset entries are
    // tolerated.
    List<Ref<SceneObject>> characterPortraitSprits;
    // Counts picked items, not revealed ones, and is raised before the item's contents are looked
    // at.
    int numItemsPicked = 0;

protected:
    std::string className() const override { return "Downton01Pickem"; }
    // Must keep the order of GameCharacterEnum, like the lists above.
    List<std::string> characterWords() const override { return {"tom", "edith", "mary", "cora", "robert"}; }
    List<std::string> paytableNamesOfCharacters() const override { return CHARACTER_PAYTABLE_NAMES; }
    Routine revealFirstStage(Ref<SceneObject> slot, int character, bool isPick) override
    {
        // In the first stage the pick is a character index rather than an outcome entry, and it
        // goes on unchanged.
        return revealBell(slot, character, isPick);
    }
    Routine revealItem(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick) override
    {
        return revealCharacterItem(slot, pick, isPick);
    }
    Routine revealTray(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick) override;
    float itemRevealSpacing() const override { return JACKPOT_TIME_BETWEEEN_DRESS_REVEALS; }
    std::string pickMeState(int stage) const override;
    void playSummary() override;

private:
    Routine revealBell(Ref<SceneObject> slot, int pick, bool isPick);
    Routine revealCharacterItem(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick);
    // This and the next method hand back the routine from pulsate; the caller has to pass it to
    // StartCoroutine.
    Routine pulsateJackpotAmount(int numPulses) { return pulsate(jackpotAmountScaler, numPulses); }
    Routine pulsateJackpotLabel(int numPulses) { return pulsate(jackpotLabelScaler, numPulses); }
};

// A new enumerator has to be listed here too, so that enumName can name it.
ENUM_NAMES(Downton01Pickem::GameStageEnum, NONE, BELL_PICK, CHARACTER_ITEM_PICK, TRAY_PICK);
ENUM_NAMES(Downton01Pickem::GameCharacterEnum, NONE, TOM, EDITH, MARY, CORA, ROBERT);

} // namespace casino
