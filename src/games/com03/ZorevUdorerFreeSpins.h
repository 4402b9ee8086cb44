#pragma once

#include "core/waits/CoroutineRepeater.h"
#include "slots/games/FreeSpinGame.h"

#include <optional>

namespace platform {
class Animator;
class ClipPlayer;
class Label;
} // namespace platform

namespace casino {

class SlotSymbol;
class StandardMutation;

/// The space duel's free spins: a battle between the hero below and the tyrant above. A spin that carries a hit stages
/// it from the initiator on the third reel: a rocket flies up or a meteor falls, the cells that the outcome names flip
/// into the hitter's wild on the way, and the target loses a health pip. The spins are endless; the battle ends at a
/// side's third hit, with a lose banner or, for the hero, a win banner and a treasure room whose one picked chest
/// holds the loot that the server selected.
class ZorevUdorerFreeSpins : public FreeSpinGame {
public:
    static void describe(Description<ZorevUdorerFreeSpins>& type);

    static constexpr float MIN_TIME_ANIM = 2.0f;
    static constexpr float MAX_TIME_ANIM = 5.0f;
    static constexpr float MIN_TIME_PICKME = 2.0f;
    static constexpr float MAX_TIME_PICKME = 4.0f;
    static constexpr const char* INTRO_SOUND = "IntroFreespinFlash";
    static constexpr const char* INTRO_VO = "FGMingAttackingMeteorsHelpMeStopHim";
    static constexpr const char* BAD_WILD = "BattleMingInitiator";
    static constexpr const char* WILD_SPIN = "BattleMeteorSpinAnimation";
    static constexpr const char* WILD_MUTATE_SOUND = "BattleFlipWildSymbol";
    static constexpr const char* BAD_WILD_METEOR_LAUNCH = "BattleMeteorLaunch";
    static constexpr const char* BAD_WILD_HITS_EARTH = "BattleMeteorExplosion";
    static constexpr const char* EARTH_HIT_SOUND = "BattleEarthHitVO";
    static constexpr const char* PIP_DEACTIVATE_SOUND = "BattleDecrementPip";
    static constexpr const char* GOOD_WILD = "BattleFlashInitiator";
    static constexpr const char* ROCKET_LAUNCH_SOUND = "BattleRocketLaunch";
    static constexpr const char* MONGO_HIT_SOUND = "BattleRocketExplosion";
    static constexpr const char* MING_FLINCHES_SOUND = "BattleMongoHitVO";
    static constexpr const char* MING_WINS_SOUND = "MGBwahahahBetterLuckNextTimeEarthling";
    static constexpr const char* FLASH_WINS_SOUND = "BattleFlashWins";
    static constexpr const char* TREASURE_CHEST_BG = "BattleTreasureRoomBg";
    static constexpr const char* TREASURE_CHEST_INTRO = "BattleTreasureChestVO";
    static constexpr const char* TREASURE_CHEST_PICKED = "BattleRevealChest";
    static constexpr const char* TREASURE_CHEST_REVEAL_OTHERS = "RevealSparkly";
    static constexpr float INTRO_WAIT_1 = 0.75f;
    static constexpr float MUTATION_TIME = 0.25f;
    static constexpr float WEAPON_TWEEN_TIME = 1.5f;
    static constexpr float POST_INTRO_WAIT = 2.0f;
    static constexpr float SYMBOL_ANIM_WAIT_1 = 0.834f;
    static constexpr float SYMBOL_ANIM_WAIT_2 = 1.067f;
    static constexpr float POST_BATTLE_WAIT = 1.0f;
    static constexpr float PRE_CHEST_REVEAL_WAIT = 1.25f;
    static constexpr float CHEST_DEACTIVATE_TIME = 0.5f;
    static constexpr float CHEST_REVEAL_TIME = 0.75f;
    static constexpr float CHEST_POST_REVEAL_TIME = 0.25f;
    static constexpr float ATTACK_ANIM_WAIT_TIME = 3.5f;
    static constexpr float SYMBOL_ANIM_SCALE_SCALAR = 0.275f;
    static constexpr float WEAPON_SCALE_SCALAR = 2.0f;
    static constexpr const char* EARTH_IDLE_ANIMATION = "com03_FS_earth idle_Animation";
    static constexpr const char* MING_IDLE_ANIMATION = "com03_FS_Ming_idle_Animation";
    static constexpr const char* FLASH_IDLE_ANIM_PREFIX = "com03_Flash_idle_Animation";
    static constexpr const char* FLASH_ATTACK_ANIMATION = "com03_Flash_attack_Animation";
    static constexpr const char* MING_ATTACK_ANIMATION = "com03_FS_Ming_attack_Animation";
    static constexpr const char* FLASH_SYMBOL_ANIM_2 = "com03_FS_symbol_Flash_02_Animation";
    static constexpr const char* FLASH_SYMBOL_ANIM_1 = "com03_FS_symbol_Flash_01_Animation";
    static constexpr const char* MING_SYMBOL_ANIM_2 = "com03_FS_symbol_Ming_02_Animation";
    static constexpr const char* MING_SYMBOL_ANIM_1 = "com03_FS_symbol_Ming_01_Animation";
    static constexpr const char* EARTH_HIT_ANIMATION = "com03_FS_earth hit explosion_Animation";
    static constexpr const char* FLASH_HIT_ANIMATION = "com03_Flash_hit_Animation";
    static constexpr const char* MING_HIT_ANIMATION = "com03_FS_Ming_Hit_Animation";
    static constexpr const char* MING_HEALTH_DEACTIVATE_ANIMATION = "com03_FS_MingHealth_Deactivate Animation";
    static constexpr const char* FLASH_HEALTH_DEACTIVATE_ANIMATION = "com03_FS_FlashHealth_Deactivate Animation";
    static constexpr const char* CHEST_IDLE_ANIMATION = "com03_FS_PickChest_Idle_Animation";
    static constexpr const char* CHEST_PICKME_ANIMATION = "com03_FS_PickChest_PickMe_Animation";
    static constexpr const char* CHEST_REVEAL_ANIMATION = "com03_FS_PickChest_Reveal_Animation";
    static constexpr const char* FLASH_WILD_SYMBOL = "GW";
    static constexpr const char* MING_WILD_SYMBOL = "BW";
    static constexpr const char* BATTLE_MUTATION = "free_spin_battle_mode";
    static constexpr int INITIATOR_REEL = 2;

    void initFreespins() override;
    void reelsStoppedCallback() override;
    Routine doReelsStopped() override;
    void startNextFreespin() override;

    Routine playOpeningAudio();
    Routine waitForReadyThenAutospin();
    Routine animCallback();
    Routine enableIdleAnimsAfterWait();
    Routine doSpecialWildAnims();
    Routine createFlashSymbolAnim(Shared<SlotSymbol> s);
    Routine createMingSymbolAnim(Shared<SlotSymbol> s);
    Routine launchWeapon(bool goesUp);
    Routine activateWilds();
    Routine evaluateBattleResult();
    int getNumMutatedSymbols() const;
    Routine handleEndGameBannerAnimation(Ref<SceneObject> banner, bool isLose);
    void newReelsStoppedCallback();

    // The treasure room.
    void chestClicked(const Ref<SceneObject>& selectedChest);
    Routine chestClickedRoutine(Ref<SceneObject> selectedChest);
    Routine startRollups(int64_t startValue, int64_t multipleRevealed);
    void treasureRollupCallback(int64_t rollupValue);
    Routine revealRemainingChests();
    void OnColorUpdated(Color color);
    Routine pickmeCallback();

    /// A loot value as the chests show and pay it: at the bet of the game that won the free spins.
    static int64_t lootAtBet(int64_t value);

    List<Ref<ClipPlayer>> topPips;
    List<Ref<ClipPlayer>> bottomPips;
    List<Ref<SceneObject>> mingEyes;
    List<Ref<ClipPlayer>> chests;
    List<Ref<ClipPlayer>> pickSparkles;
    List<Ref<SceneObject>> revealSparkles;
    List<Ref<Label>> possibleWinAmounts;
    Ref<Label> treasureWinAmount;
    Ref<SceneObject> treasureMapOverlay;
    Ref<SceneObject> treasureMapBG;
    Ref<SceneObject> flashSymbolAnim;
    Ref<SceneObject> mingSymbolAnim;
    int animCount = 1;
    bool canDoAnim = true;
    bool canDoPickme = false;
    Ref<ClipPlayer> earthAnimation;
    Ref<ClipPlayer> mingAnimation;
    Ref<ClipPlayer> zorevUdorerAnim;
    int mingCount = 0;
    int flashCount = 0;
    Shared<StandardMutation> currentMutation;
    bool currentWildWon = false;
    bool shouldShakeEarth = false;
    bool shouldHitMing = false;
    bool isReadyToSpin = false;
    Ref<SceneObject> top;
    Ref<SceneObject> bottom;
    Ref<SceneObject> rock;
    Ref<SceneObject> rocket;
    Ref<SceneObject> rocketExplosion;
    Ref<SceneObject> winBanner;
    Ref<SceneObject> loseBanner;
    Ref<Label> loseText;
    Ref<Label> loseTextOutline;
    Ref<SceneObject> chestTop;
    Ref<SceneObject> chestBody;

    /// The battles evaluated so far, one a spin that carried a hit.
    int evaluationCount() const { return evaluations; }

protected:
    void onCreate() override;
    void update() override;

private:
    Routine createSymbolAnim(Shared<SlotSymbol> s, bool isFlash);
    Routine openTreasureRoomRoutine();
    /// Finishes the battle's last spin and waits until its wins have been counted.
    Routine waitForTheLastWins();
    int64_t _lastOutcomePayout = 0;

    std::optional<CoroutineRepeater> flashAnimController;
    std::optional<CoroutineRepeater> pickMeController;
    /// One weapon flies a spin, however many initiators the third reel shows.
    bool isWeaponLaunched = false;
    int evaluations = 0;
};

} // namespace casino
