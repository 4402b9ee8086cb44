/*
 * Declares a picking game that keeps two shrinking lists, the zombies still standing and the
 * shells still loaded. A press enters through pickemButtonPressedCoroutine(), which hands each
 * result to revealPick(); that one removes from both lists and calls the shell and effect
 * routines. The idle moans run in a coroutine of their own and share activeZombies, inputEnabled
 * and isGameOver with the picking.
 */
#pragma once

#include "bonus/outcomes/PickemOutcome.h"
#include "bonus/picking/PickingGame.h"

namespace platform {
class Label;
} // namespace platform

namespace casino {

class PickemPick;
class PlayingAudio;
class UILabelStyle;
class ZombieHuntShotgunShell;
class ZombieHuntZombie;

/// The zombie hunt: each zombie shot takes the next shell of the shotgun's row, whose factor multiplies what the zombie
/// held, until a shot finds nothing.
class Zom01Pickem : public PickingGame<PickemOutcome> {
public:
    static void describe(Description<Zom01Pickem>& type);

    // The row always has this many shells, even if the outcome holds fewer entries; the surplus
    // ones get a modifier's factor as label.
    static constexpr int NUM_SHOTGUN_SHELLS = 8;
    static constexpr const char* AMBIANCE_LOOP = "ZAAmbienceLoop";
    static constexpr const char* ZOMBIE_MOAN = "ZombieMoans";
    static constexpr const char* GAME_OVER_SOUND = "BioHazard";
    static constexpr const char* HEAD_SPLAT = "HeadSplat";
    static constexpr const char* SHOTGUN_COCK = "ShotgunCock";
    static constexpr const char* SPENT_SHELL_DROP = "spent_shell_drop";
    static constexpr const char* SHELL_EXPLOSION = "shell_explosion";
    static constexpr const char* SHOTGUN_BLAST = "ZAShotgunBlast";

    using PickingGame::init;
    void init() override;

    Ref<SceneObject> shotgunShellsParent;
    Ref<SceneObject> shotgunShellTemplate;
    List<Ref<ZombieHuntZombie>> zombies;
    Ref<Label> scoreLabel;
    Ref<SceneObject> zombieRevealVfxTemplate;
    Ref<SceneObject> multiplierExplosionVfxTemplate;
    Ref<SceneObject> fireTrailVfxTemplate;
    Ref<SceneObject> gameOverOverlay;
    Ref<UILabelStyle> revealStyle;
    // Distance between neighbouring shells, and also how far the row slides after a paying shot,
    // so both change together.
    float SHUTGUN_SHELL_SPACING = 0;
    float TIME_BETWEEN_REVEALS = 0;
    float SHELL_ACTIVATE_DELAY = 0;
    float ZOMBIE_PICK_DELAY = 0;
    float FIRE_TRAIL_DELAY = 0;
    float SCORE_SCALE_DELAY = 0;
    // Pause between the last shot's result and the reveal of the zombies that were not picked.
    float VALUE_REVEAL_DELAY = 0;
    float SHELL_FADE_FROM = 0;
    float SHELL_FADE_TO = 0;
    float SHELL_FADE_TIME = 0;

    /// The shells not fired yet, the next one first.
    const List<Ref<ZombieHuntShotgunShell>>& shellsLeft() const { return shotgunShells; }
    // Still includes the unpicked zombies after the closing reveals, which do not remove them.
    const List<Ref<ZombieHuntZombie>>& zombiesLeft() const { return activeZombies; }

protected:
    Routine pickemButtonPressedCoroutine(Ref<SceneObject> button) override;
    Routine pickMeAnimCallback() override;

private:
    Routine makeShellActive(Ref<ZombieHuntShotgunShell> shell);
    Routine revealPick(Ref<ZombieHuntZombie> zombie, Shared<PickemPick> pick, bool wasPicked);
    Routine shootPaying(Ref<ZombieHuntZombie> zombie, Ref<ZombieHuntShotgunShell> shell, int64_t adjustedScore);
    void fireShell(const Ref<ZombieHuntShotgunShell>& shell, bool isGameOverPick);
    Routine dropSpentShell(Ref<ZombieHuntShotgunShell> shell);
    /// A shell's multiplier when no paying entry lies behind it.
    int randomModifierMultiplier() const;

    // Set by the first result that finds nothing and never cleared, so one component serves one
    // hunt.
    bool isGameOver = false;
    List<Ref<ZombieHuntZombie>> activeZombies;
    // Filled once in init(); a shell leaves from the front when it is fired, before its animations
    // play.
    List<Ref<ZombieHuntShotgunShell>> shotgunShells;
    Ref<PlayingAudio> ambianceLoop;
};

} // namespace casino
