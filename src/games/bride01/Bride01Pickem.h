/*
 * Ties the bridal shop bonus to PickingGame: protected overrides receive the base's calls and pass
 * stall and dress reveals on to private routines. Public strings and lists are settings with
 * defaults, which those routines look up by stage or by character index. The remaining members are
 * scene links and a little state kept between picks.
 */
#pragma once

#include "bonus/outcomes/WheelOutcome.h"
#include "bonus/picking/PickingGame.h"
#include "games/common/TrayPickemGame.h"

#include "platform/math/Vector.h"

namespace platform {
class Sprite;
} // namespace platform

namespace casino {

/// The bridal shop's bonus: an opened stall shows the bride, the bride's dresses hold credits, the jackpot or an
/// invitation to the tray round, whose RSVP card pays and raises the jackpot and whose flowers end the bonus.
class Bride01Pickem : public PickingGame<WheelOutcome, TrayPickemGame> {
public:
    static void describe(Description<Bride01Pickem>& type);

    // changeStage casts its int stage to this type, so the values must stay in step with the stage
    // numbers used by the base.
    enum class GameStageEnum { NONE = -1, STALL_PICK = 0, DRESS_PICK = 1, TRAY_PICK = 2 };
    // The values from 0 to 4 are positions in the per-character lists below. NONE is -1 and must
    // not be used as an index.
    enum class GameCharacterEnum { NONE = -1, QUIVRA = 0, HELEN = 1, MEGAN = 2, LILLIAN = 3, ANNIE = 4 };

    static constexpr const char* DRESS_CREDIT_REVEAL_ANIM_NAME = "bride01_dressReveal_Credits";
    static constexpr const char* DRESS_TRAY_REVEAL_ANIM_NAME = "bride01_dressReveal_Tray";
    static constexpr const char* TRAY_IDLE_ANIM = "bride01_trayIdle";
    static constexpr const char* BONUS_INTRO_VO_SOUND_KEY = "bonus_intro_vo";
    static constexpr const char* EVERY_OTHER_DRESS_PICK_VO = "Bride01EveryOtherDressVO";
    static constexpr const char* BONUS_SUMMARY_VO = "BonusSummaryVOBride01";
    /// Kept beside the settings that take their place.
    static constexpr const char* TRAY_RSVP_REVEAL_ANIM = "bride01_trayReveal_RSVP";
    static constexpr const char* TRAY_FLOWER_REVEAL_ANIM = "bride01_trayReveal_Flowers";

    using PickingGame::init;
    // Declaring this would hide the base's other init overloads; the using line above keeps them
    // callable.
    void init() override;
    void changeStage(int newStage) override;

    // Despite the capitals, these are per-object settings registered in describe, and the values
    // here are defaults.
    std::string STALL_PICKME_ANIM_NAME = "bride01_curtainPickme";
    std::string DRESS_PICKME_ANIM_NAME = "bride01_dressPickme";
    std::string TRAY_PICKME_ANIM = "bride01_trayPickme";
    std::string CURTAIN_PICK_BG_MUSIC = "BonusP1Bride01";
    std::string DRESS_PICK_BG_MUSIC = "BonusP2Bride01";
    std::string TRAY_PICK_BG_MUSIC = "BonusP3Bride01";
    std::string STALL_PICKME_SOUND = PICKME_SOUND;
    std::string DRESS_PICKME_SOUND = PICKME_SOUND;
    std::string TRAY_PICKME_SOUND = PICKME_SOUND;
    // The three picked sounds start empty, and an empty one is skipped by playIfAny.
    std::string STALL_PICKED_SOUND;
    std::string DRESS_PICKED_SOUND;
    std::string TRAY_PICKED_SOUND;
    std::string CURTAIN_REVEAL_SOUND = "DressShopRevealCharacterCurtain";
    std::string REVEAL_JACKPOT_SOUND = "DressShopRevealJackpot";
    std::string REVEAL_INVITE_SOUND = "DressShopRevealInvitation";
    std::string REVEAL_BOUQUET_SOUND = "DressShopRevealBouquet";
    std::string REVEAL_DRESS_CREDITS_SOUND = "DressShopRevealCredit";
    std::string REVEAL_DRESS_RSVP_SOUND = "DressShopRevealCredit";
    std::string JACKPOT_VALUE_INCREASED_SOUND = "DressShopAdvanceJackpotSparklyFs";

    // Star counts by character, not in rising order: index 1 has 3 stars and index 2 has 2.
    List<int> CHARACTER_STAR_NUMBERS{1, 3, 2, 4, 5};
    // The lists from here to the RSVP voices are parallel. A new character needs an entry at the
    // same position in each, or an index will run past the end.
    List<std::string> STALL_REVEAL_ANIM_NAMES{"bride01_curtainReveal_Quivra", "bride01_curtainReveal_Helen",
        "bride01_curtainReveal_Megan", "bride01_curtainReveal_Lillian", "bride01_curtainReveal_Annie"};
    List<std::string> DRESS_JACKPOT_REVEAL_ANIM_NAMES{"bride01_dressReveal_Quivra", "bride01_dressReveal_Helen",
        "bride01_dressReveal_Megan", "bride01_dressReveal_Lillian", "bride01_dressReveal_Annie"};
    List<std::string> CHARACTER_SPRITE_NAMES{"quivra", "helen", "megan", "lillian", "annie"};
    List<std::string> CURTAIN_CHARACTER_VO_SOUND_LIST{"QVWowNeverBeenThisPartTownBefore", "ZJOhMyGod",
        "XTReferringMyselfMeganMeMegan", "YQYeahWasntItMyTurnToBeCrazy", "UZLookAtThisOneThisIsPretty"};
    List<std::string> REVEAL_JACKPOT_CHARACTER_VO_SOUND_LIST{"QVICantWaitToBeMarriedAsLongAsYou",
        "ZJUniqueSpecialCoutureMadeInFrance", "XTNotConfident", "YQjustSentMeasurementsFranceYall", "UZItsReallyNice"};
    List<std::string> CHARACTER_FOUND_RSVP_CARD_VO_SOUNDS{"DressShopRsvpVOBecca", "DressShopRsvpVOHelen",
        "DressShopRsvpVOMegan", "DressShopRsvpVOLillian", "DressShopRsvpVOAnnie"};

    List<std::string> characterPaytableNames;
    bool useAnimationsForGreyReveals = false;
    // A tray state left empty is not played, but revealTray still waits the full reveal time. The
    // two Grey names are used only when useAnimationsForGreyReveals is set.
    std::string trayRSVPRevealAnimation;
    std::string trayFlowerRevealAnimation;
    std::string trayRSVPRevealAnimationGrey;
    std::string trayFlowerRevealAnimationGrey;
    float WAIT_BEFORE_TRAY_TO_DRESS_TRANSITION = 0;
    // Hiding is done by shifting the stage in z, so it stays active during the tray round.
    bool hideDressStageWhenTrayIsVisible = false;

    Ref<Sprite> dressCharacterSprite;
    // By character index. When this list has entries, dressCharacterSprite is ignored.
    List<Ref<SceneObject>> round2Characters;

    // Counts picked dresses, not those shown in grey; even counts make the extra voice due.
    int numDressesPicked = 0;
    // World position stored by init and restored by changeStage.
    Vec3 dressStagePos;

protected:
    std::string className() const override { return "Bride01Pickem"; }
    List<std::string> characterWords() const override { return {"becca", "helen", "megan", "lilian", "annie"}; }
    List<std::string> paytableNamesOfCharacters() const override { return characterPaytableNames; }
    Routine revealFirstStage(Ref<SceneObject> slot, int character, bool isPick) override
    {
        // Here the base's character is what revealStall calls pick.
        return revealStall(slot, character, isPick);
    }
    Routine revealItem(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick) override
    {
        return revealDress(slot, pick, isPick);
    }
    Routine revealTray(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick) override;
    // Passes the base's own wait time back as the gap between item reveals.
    float itemRevealSpacing() const override { return revealWaitTime; }
    std::string pickMeState(int stage) const override;
    std::string pickMeSound(int stage) const override;
    void playSummary() override;

private:
    /// Three steps are this machine's own, and are left out when the class plays on another.
    static bool isBride01();
    Routine revealStall(Ref<SceneObject> slot, int pick, bool isPick);
    Routine revealDress(Ref<SceneObject> slot, Shared<PickemPick> pick, bool isPick);
    // Pulses the scaler that carries the jackpot amount; revealTray starts it after a raise.
    Routine pulsateJackpotAmount(int numPulses) { return pulsate(jackpotAmountScaler, numPulses); }
    /// The tray stage, hidden again, is shown far to the left for a frame, so that it is ready the next time.
    Routine flashTrayStage();
};

// changeStage looks up the stage's name with enumName, so a value added to the enum needs its name
// here too.
ENUM_NAMES(Bride01Pickem::GameStageEnum, NONE, STALL_PICK, DRESS_PICK, TRAY_PICK);
ENUM_NAMES(Bride01Pickem::GameCharacterEnum, NONE, QUIVRA, HELEN, MEGAN, LILLIAN, ANNIE);

} // namespace casino
