/*
 * Runs a bonus round in which shots at zombies are paid from the outcome's list of entries. init()
 * lays out a row of shells labelled in advance from those entries. A press on a zombie then uses
 * up that zombie, the next entry and the front shell together, and revealPick() plays the result
 * and adds any win to the presenter's currentPayout. When no further shot is due, the zombies
 * still in activeZombies are revealed one after another and gameEnded() closes the round. Shells
 * and entries must be used in the same order, or a shell's label would not match its shot.
 */
#include "games/zom01/Zom01Pickem.h"

#include "bonus/BonusGamePresenter.h"
#include "bonus/outcomes/PickemPick.h"
#include "bonus/picking/PickGameButtonData.h"
#include "core/json/JSON.h"
#include "core/scene/CommonSceneObject.h"
#include "games/common/SceneParts.h"
#include "games/zom01/ZombieHuntShotgunShell.h"
#include "games/zom01/ZombieHuntZombie.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "media/text/styles/UILabelStyle.h"
#include "media/text/styles/UILabelStyler.h"
#include "platform/animation/Animator.h"
#include "platform/engine/Random.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Label.h"
#include "slots/display/SlotUtils.h"
#include "store/CreditsEconomy.h"
#include "ui/effects/vfx/VisualEffectComponent.h"

#include <limits>

namespace casino {

REGISTER_COMPONENT(Zom01Pickem, PickingGame<PickemOutcome>);

namespace {

constexpr float SCORE_GROW_TIME = 0.25f;
constexpr float SHELL_ROW_SLIDE_TIME = 0.25f;
constexpr float AMBIANCE_FADE_OUT = 0.3f;

/// A shot that finds nothing ends the hunt, whether or not the server marked it so.
bool isGameOverResult(const Shared<PickemPick>& pick)
{
    // The null test has to come first, as the other two read the pick. Code that runs after this
    // returned false may use the pick without testing it again.
    return !pick || pick->isGameOver || pick->credits <= 0;
}

} // namespace

void Zom01Pickem::describe(Description<Zom01Pickem>& type)
{
    // The timings and the spacing are 0 in the class until set through these names. A string that
    // no longer matches its member still compiles.
    type.field("shotgunShellsParent", &Zom01Pickem::shotgunShellsParent)
        .field("shotgunShellTemplate", &Zom01Pickem::shotgunShellTemplate)
        .field("zombies", &Zom01Pickem::zombies)
        .field("scoreLabel", &Zom01Pickem::scoreLabel)
        .field("zombieRevealVfxTemplate", &Zom01Pickem::zombieRevealVfxTemplate)
        .field("multiplierExplosionVfxTemplate", &Zom01Pickem::multiplierExplosionVfxTemplate)
        .field("fireTrailVfxTemplate", &Zom01Pickem::fireTrailVfxTemplate)
        .field("gameOverOverlay", &Zom01Pickem::gameOverOverlay)
        .field("revealStyle", &Zom01Pickem::revealStyle)
        .field("SHUTGUN_SHELL_SPACING", &Zom01Pickem::SHUTGUN_SHELL_SPACING)
        .field("TIME_BETWEEN_REVEALS", &Zom01Pickem::TIME_BETWEEN_REVEALS)
        .field("SHELL_ACTIVATE_DELAY", &Zom01Pickem::SHELL_ACTIVATE_DELAY)
        .field("ZOMBIE_PICK_DELAY", &Zom01Pickem::ZOMBIE_PICK_DELAY)
        .field("FIRE_TRAIL_DELAY", &Zom01Pickem::FIRE_TRAIL_DELAY)
        .field("SCORE_SCALE_DELAY", &Zom01Pickem::SCORE_SCALE_DELAY)
        .field("VALUE_REVEAL_DELAY", &Zom01Pickem::VALUE_REVEAL_DELAY)
        .field("SHELL_FADE_FROM", &Zom01Pickem::SHELL_FADE_FROM)
        .field("SHELL_FADE_TO", &Zom01Pickem::SHELL_FADE_TO)
        .field("SHELL_FADE_TIME", &Zom01Pickem::SHELL_FADE_TIME);
}

void Zom01Pickem::init()
{
    PickingGame::init();
    // The sound is kept because it loops without an end of its own; pickemButtonPressedCoroutine()
    // fades it out before the round closes.
    ambianceLoop = Audio::play(AMBIANCE_LOOP, 1, 0, 0, std::numeric_limits<float>::infinity());

    for (int index = 0; index < NUM_SHOTGUN_SHELLS; ++index) {
        const Ref<SceneObject> made = instantiate(shotgunShellTemplate, shotgunShellsParent->transform());
        // Shell 3 stands three spacings from the parent's origin. dropSpentShell() moves the
        // parent back one spacing per shot, so the next shell arrives where the first one stood.
        made->transform()->setLocalPosition({index * SHUTGUN_SHELL_SPACING, 0, 0});
        made->transform()->setLocalScale({1, 1, 1});
        made->setActive(true);
        const Ref<ZombieHuntShotgunShell> shell = made->component<ZombieHuntShotgunShell>();
        // A shell shows the factor of the shot it will be fired on, or, where that shot pays nothing, one of the
        // outcome's modifiers.
        const Shared<PickemPick> entry = outcome->entries->hasIndex(index) ? (*outcome->entries)[index] : nullptr;
        // The stored multiplier counts on top of the plain win, so 2 reads as 3X. revealPick()
        // applies the same + 1 to the credits, and the two must stay in step.
        const int multiplier = isGameOverResult(entry) ? randomModifierMultiplier() : entry->multiplier;
        if (shell->label)
            shell->label->setText(Localize::text("{0}X", multiplier + 1));
        shotgunShells.push_back(shell);
    }
    // Only the first shell is activated here; dropSpentShell() does it for each one after.
    StartCoroutine(makeShellActive(shotgunShells.front()));

    activeZombies = zombies;
    if (scoreLabel)
        scoreLabel->setText(CreditsEconomy::convertCredits(0));
}

int Zom01Pickem::randomModifierMultiplier() const
{
    // Every fallback to 0 in this method ends as a 1X label, because init() adds one.
    if (!outcome->modifiers)
        return 0;
    const List<std::string> names = outcome->modifiers->getKeyList();
    if (names.empty())
        return 0;
    const Shared<JSON> modifier = outcome->modifiers->getJSON(names[Random::range(0, names.count())]);
    return modifier ? modifier->getInt("instant_multiplier", 0) : 0;
}

Routine Zom01Pickem::makeShellActive(Ref<ZombieHuntShotgunShell> shell)
{
    if (shell->baseAnim)
        shell->baseAnim->setTrigger("Grow");
    co_yield RuxoWaitForSeconds(SHELL_ACTIVATE_DELAY);
    // The player can fire this shell during the delay. Without the check, the highlight that
    // fireShell() switched off would come back on a spent shell.
    if (shell->fired)
        co_return;
    setActive(shell->highlightAnim, true);
    if (shell->highlightAnim)
        shell->highlightAnim->setTrigger("Pulse");
}

void Zom01Pickem::fireShell(const Ref<ZombieHuntShotgunShell>& shell, bool isGameOverPick)
{
    if (!isGameOverPick)
        Audio::play(SHOTGUN_BLAST);
    shell->fired = true;
    setActive(shell->highlightAnim, false);
    // The label stays active, since shootPaying() may still send it to the zombie; revealPick()
    // hides it when the shot finds nothing.
    setActive(shell->baseAnim, false);
    setActive(shell->explosionAnim, true);
    if (shell->explosionAnim)
        shell->explosionAnim->play(SHELL_EXPLOSION);
}

Routine Zom01Pickem::pickMeAnimCallback()
{
    // Runs beside the picking and ends by itself once revealPick() has set isGameOver or taken the
    // last zombie from the list.
    while (!activeZombies.empty() && !isGameOver) {
        if (!inputEnabled)
            co_yield nextFrame;
        const Ref<ZombieHuntZombie> zombie = activeZombies[Random::range(0, activeZombies.count())];
        if (zombie->captionAnim) {
            zombie->captionAnim->setTrigger("Speak");
            Audio::play(ZOMBIE_MOAN);
            co_yield RuxoWaitForSeconds(Random::range(minPickMeTime, maxPickMeTime));
        }
        // This is also reached for a zombie without a caption, where it is the step that gives up
        // the frame and keeps the loop from spinning.
        co_yield nextFrame;
    }
}

Routine Zom01Pickem::pickemButtonPressedCoroutine(Ref<SceneObject> button)
{
    // The button sits two levels below the object that carries the zombie component.
    const Ref<Transform> parent = button->transform()->parent();
    const Ref<Transform> grandparent = parent ? parent->parent() : nullptr;
    const Ref<ZombieHuntZombie> zombie =
        grandparent ? grandparent->sceneObject()->component<ZombieHuntZombie>() : nullptr;
    if (!zombie)
        co_return;
    // Cleared before the first wait, and set again only when another shot is due, so it stays off
    // during the closing reveals.
    inputEnabled = false;
    // A zombie that has been shot is out of play, so that it can spend no second entry or shell.
    removeButtonFromSelectableList(button);
    const Shared<PickemPick> entry = outcome->getNextEntry();
    co_yield StartCoroutine(revealPick(zombie, entry, true));
    // Play goes on only if this entry did not close the hunt and the outcome still counts entries.
    if (entry && !entry->isGameOver && outcome->entryCount() > 0) {
        inputEnabled = true;
        co_return;
    }

    co_yield RuxoWaitForSeconds(VALUE_REVEAL_DELAY);
    const List<Ref<ZombieHuntZombie>> unpicked = activeZombies;
    for (int i = 0; i < unpicked.count(); ++i) {
        // Each reveal is waited for, so the zombies open in list order. Passing false means that
        // no shell is spent and nothing is paid.
        co_yield StartCoroutine(revealPick(unpicked[i], outcome->getNextReveal(), false));
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
    co_yield RuxoWaitForSeconds(ZOMBIE_PICK_DELAY);
    Audio::stopSound(ambianceLoop, AMBIANCE_FADE_OUT);
    BonusGamePresenter::instance()->gameEnded();
}

// Shows one result, either the player's shot or, with wasPicked false, a zombie left over at the
// end. Only a shot takes a shell and changes currentPayout; a leftover shows its plain credits,
// without any multiplier.
Routine Zom01Pickem::revealPick(Ref<ZombieHuntZombie> zombie, Shared<PickemPick> pick, bool wasPicked)
{
    const bool gameOverResult = isGameOverResult(pick);
    // Once set this stays set, so a later paying reveal cannot start the hunt again.
    isGameOver = isGameOver || gameOverResult;
    Ref<ZombieHuntShotgunShell> shell;
    if (wasPicked) {
        // Done before any wait and for losing shots too, so the closing reveals do not show this
        // zombie a second time.
        activeZombies.remove(zombie);
        // With the row used up, shell stays null and the shot still pays; that is why later uses
        // of shell are guarded.
        if (!shotgunShells.empty()) {
            shell = shotgunShells.takeAt(0);
            fireShell(shell, gameOverResult);
        }
    } else {
        if (zombie->scoreLabel)
            zombie->scoreLabel->setColor(PickGameButtonData::GRAYED_OUT);
        setActive(zombie->visuals, false);
        setActive(zombie->scoreLabel, true);
    }

    if (gameOverResult) {
        setActive(zombie->visuals, false);
        if (shell)
            setActive(shell->label, false);
        setActive(zombie->scoreLabel, false);
        setActive(zombie->gameOverTexture, true);
        if (wasPicked) {
            Audio::play(GAME_OVER_SOUND);
            setActive(gameOverOverlay, true);
        } else if (zombie->gameOverTexture) {
            CommonSceneObject::colorUISceneObject(zombie->gameOverTexture, PickGameButtonData::GRAYED_OUT);
        }
        co_return;
    }

    const std::string plainCredits = CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(pick->credits));
    if (zombie->scoreLabel)
        zombie->scoreLabel->setText(plainCredits);
    if (!wasPicked) {
        if (const Ref<UILabelStyler> styler =
                zombie->scoreLabel ? zombie->scoreLabel->sceneObject()->component<UILabelStyler>() : nullptr) {
            styler->style = revealStyle;
            styler->updateStyle();
        }
        // A skipped sequence opens the remaining zombies without a splat for each.
        if (!revealWait->isSkipping)
            Audio::play(HEAD_SPLAT);
        co_return;
    }

    // Widened before adding one, so the sum and the product below are 64-bit. Credits of 500 with
    // multiplier 2 give factor 3 and a score of 1500.
    const int64_t factor = static_cast<int64_t>(pick->multiplier) + 1;
    const int64_t adjustedScore = pick->credits * factor;
    if (factor >= 2) {
        co_yield StartCoroutine(shootPaying(zombie, shell, adjustedScore));
    } else {
        // A plain shot leaves the zombie standing with what it held over it.
        setActive(zombie->scoreLabel, true);
        co_yield nextFrame;
    }

    const Held<BonusGamePresenter> presenter = BonusGamePresenter::instance();
    // The rollup needs the payout from before this win: with 1000 banked and 1500 won it counts
    // from 1000 to 2500. Adding the win first would make it run from 2500 to 4000. paidFor() is
    // applied for display only; currentPayout keeps the raw sum.
    co_yield StartCoroutine(SlotUtils::rollup(BonusGamePresenter::paidFor(presenter->currentPayout),
        BonusGamePresenter::paidFor(presenter->currentPayout + adjustedScore), scoreLabel));
    Audio::play(SHOTGUN_COCK);
    presenter->currentPayout += adjustedScore;
    if (shell)
        co_yield StartCoroutine(dropSpentShell(shell));
}

// Plays a shot with a factor of at least 2 in order: trail, splat, explosion, then the multiplied
// score. It pays nothing itself; revealPick() does that after it returns.
Routine Zom01Pickem::shootPaying(Ref<ZombieHuntZombie> zombie, Ref<ZombieHuntShotgunShell> shell, int64_t adjustedScore)
{
    // The shell's factor flies to the zombie in a trail of fire.
    if (const Ref<VisualEffectComponent> trail =
            VisualEffectComponent::Create(fireTrailVfxTemplate, zombie->effectAnchor)) {
        if (shell) {
            trail->transform()->setPosition(shell->transform()->position());
            if (shell->label) {
                // As a child of the trail the label travels with it, and the empty local position
                // centres it on the flame.
                shell->label->transform()->setParent(trail->transform());
                shell->label->transform()->setLocalPosition({});
            }
        }
        if (zombie->scoreLabel)
            Tween::moveTo(trail->sceneObject(), zombie->scoreLabel->transform()->position(),
                {.time = FIRE_TRAIL_DELAY, .ease = Ease::Linear});
    }
    // Equal to the tween's time, so the splat starts as the trail arrives. The wait runs even if
    // no trail was created.
    co_yield RuxoWaitForSeconds(FIRE_TRAIL_DELAY);

    Audio::play(HEAD_SPLAT);
    if (const Ref<VisualEffectComponent> splat =
            VisualEffectComponent::Create(zombieRevealVfxTemplate, zombie->effectAnchor)) {
        // The reference is const, so it can turn false only when the effect itself is gone; the
        // loop waits for that.
        while (splat)
            co_yield nextFrame;
    }
    setActive(zombie->visuals, false);
    if (zombie->scoreLabel) {
        // revealPick() has already written the plain credits here. Blanking them keeps that
        // smaller sum from showing before the multiplied one.
        zombie->scoreLabel->setText("");
        setActive(zombie->scoreLabel, true);
    }
    if (const Ref<VisualEffectComponent> explosion =
            VisualEffectComponent::Create(multiplierExplosionVfxTemplate, zombie->effectAnchor))
        co_yield RuxoWaitForSeconds(explosion->Duration() / 2);

    if (const Ref<Label> label = zombie->scoreLabel) {
        label->setText(CreditsEconomy::convertCredits(BonusGamePresenter::paidFor(adjustedScore)));
        // The size is read before it is zeroed, as it is the target that the label grows back to.
        const Vec3 size = label->transform()->localScale();
        label->transform()->setLocalScale({0, 0, 0});
        Tween::scaleTo(label->sceneObject(), size, {.time = SCORE_GROW_TIME});
    }
    co_yield RuxoWaitForSeconds(SCORE_SCALE_DELAY);
    co_yield nextFrame;
}

Routine Zom01Pickem::dropSpentShell(Ref<ZombieHuntShotgunShell> shell)
{
    if (shell->explosionAnim)
        shell->explosionAnim->play(SPENT_SHELL_DROP);
    CommonSceneObject::alphaUISceneObject(shell->sceneObject(), SHELL_FADE_FROM);
    Tween::fadeTo(shell->sceneObject(), SHELL_FADE_TO, {.time = SHELL_FADE_TIME});
    // The tweens are started but not waited for, so the player can shoot again while the row is
    // still sliding. The spent shell is a child of the row and slides along as it fades.
    Tween::moveBy(
        shotgunShellsParent, Vec3{-SHUTGUN_SHELL_SPACING, 0, 0}, {.time = SHELL_ROW_SLIDE_TIME, .local = true});
    if (!shotgunShells.empty())
        StartCoroutine(makeShellActive(shotgunShells.front()));
    co_return;
}

} // namespace casino
