/*
 * Runs free spins in which three rockets may drop wild banners before the reels are given their
 * outcome. startNextFreespin either hands the outcome to the engine at once or starts mutateReels,
 * which holds it back until the show is over. mutateReels sets the rockets up one after another,
 * then lets their firing coroutines overlap and counts them home in numPyrotechnicsFired. Rockets
 * are numbered from 1 in the mutation and in the coroutines' index, but from 0 in the lists. What
 * a show leaves on screen stays until the next spin clears it.
 */
#include "games/rir03/ZiraRir03FreeSpins.h"

#include "core/scene/CommonSceneObject.h"
#include "media/audio/Audio.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/animation/ClipState.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/data/mutations/MutationManager.h"
#include "slots/data/mutations/StandardMutation.h"
#include "slots/engine/SlotEngine.h"
#include "ui/animation/UISpriteAnimator.h"
#include "ui/effects/fades/SpecialFadeBehavior.h"

namespace casino {

REGISTER_COMPONENT(ZiraRir03FreeSpins, FreeSpinGame);

void ZiraRir03FreeSpins::describe(Description<ZiraRir03FreeSpins>& type)
{
    type.field("expandedWildSymbols", &ZiraRir03FreeSpins::expandedWildSymbols)
        .field("wildFireworks", &ZiraRir03FreeSpins::wildFireworks)
        .field("revealParents", &ZiraRir03FreeSpins::revealParents)
        .field("revealTemplate", &ZiraRir03FreeSpins::revealTemplate);
}

void ZiraRir03FreeSpins::onCreate()
{
    FreeSpinGame::onCreate();
    // The slots must exist before the first spin, because clearLastShow and the rocket coroutines
    // index this list without a bounds check.
    fireworkRevealPyrotechnics.resize(ROCKET_COUNT);
    // The order matters: each colour has its start, idle, shoot and dud clips in a row, and a clip
    // is found at CLIPS_PER_COLOUR * colour + offset. The shoot clip of colour 1 is at 4 * 1 + 2 =
    // 6, a green one.
    animationClipNames = {
        "DD03_FreeSpin_WD_BlueRocket2_Start_Animation",
        "DD03_FreeSpin_WD_BlueRocket2_Idle_Animation",
        "DD03_FreeSpin_WD_BlueRocket2_Shoot_Animation",
        "DD03_FreeSpin_WD_BlueRocket2_dud_Animation",
        "DD03_FreeSpin_WD_GreenRocket2_Start_Animation",
        "DD03_FreeSpin_WD_GreenRocket2_Idle_Animation",
        "DD03_FreeSpin_WD_GreenRocket2_Shoot_Animation",
        "DD03_FreeSpin_WD_GreenRocket2_dud_Animation",
        "DD03_FreeSpin_WD_PinkRocket2_Start_Animation",
        "DD03_FreeSpin_WD_PinkRocket2_Idle_Animation",
        "DD03_FreeSpin_WD_PinkRocket2_Shoot_Animation",
        "DD03_FreeSpin_WD_PickRocket2_dud_Animation",
    };
}

void ZiraRir03FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    Audio::play(FREESPINS_INTRO_VO);
    if (mutationManager)
        mutationManager->isLingering = false;
}

void ZiraRir03FreeSpins::startNextFreespin()
{
    if (numSpins > 0)
        clearLastShow();

    const bool started = startFreespinWithoutBonuses();
    if (started) {
        // spinsComplete is still false on the spin that brings the remaining count to 0, so that
        // spin gets its show too; the flag is raised below and rules out shows only for later
        // calls.
        const bool hasShow = mutationManager && !mutationManager->mutations.empty() && !spinsComplete;
        if (hasShow)
            StartCoroutine(mutateReels());
        else
            engine->setOutcome(outcome);
        if (numberOfFreespinsRemaining() == 0)
            spinsComplete = true;
    }
    // Raised last, since mutateReels uses the count for its first-spin wait and its first colour.
    // It goes up even when no spin was started.
    ++numSpins;
}

// Banners and fireworks belong to the scene and are only hidden for reuse, while the rockets were
// instantiated for one show and are destroyed. Their slots are emptied so that no later step
// touches a destroyed rocket.
void ZiraRir03FreeSpins::clearLastShow()
{
    for (int k = 0; k < ROCKET_COUNT; ++k) {
        if (expandedWildSymbols.hasIndex(k) && expandedWildSymbols[k])
            expandedWildSymbols[k]->setActive(false);
        if (wildFireworks.hasIndex(k) && wildFireworks[k])
            wildFireworks[k]->setActive(false);
        if (fireworkRevealPyrotechnics[k])
            destroy(fireworkRevealPyrotechnics[k]);
        fireworkRevealPyrotechnics[k] = nullptr;
    }
}

Routine ZiraRir03FreeSpins::mutateReels()
{
    // The colours move on by one each spin: with numSpins at 4 the first is 4 % 3 = 1, and the
    // three rockets get 1, 2 and 0.
    const int firstColour = numSpins % ROCKET_COUNT;
    if (numSpins == 0)
        co_yield RuxoWaitForSeconds(FIRST_SPIN_WAIT);

    // With no mutation to read, the show still runs, and all three rockets fizzle.
    const Shared<StandardMutation> mutation =
        mutationManager->mutations.empty() ? nullptr : mutationManager->mutations[0].as<StandardMutation>();
    const Ref<PlayingAudio> idle = Audio::play(FIREWORKS_IDLE_SOUND, 1, 0, 0, IDLE_LOOPS);

    int colour = firstColour;
    for (int k = 1; k <= ROCKET_COUNT; ++k) {
        // Without a template or a parent the slot stays null. The coroutines then skip the visuals
        // but still play their sounds, wait and count, so the spin can finish.
        if (revealTemplate && revealParents.hasIndex(k - 1) && revealParents[k - 1]) {
            const Ref<SceneObject> rocket = instantiate(revealTemplate, revealParents[k - 1]->transform());
            rocket->transform()->setLocalPosition(ROCKET_LOCAL_POSITION);
            rocket->transform()->setLocalScale({1, 1, 1});
            fireworkRevealPyrotechnics[k - 1] = rocket;
        }
        // Waiting here lights the rockets one at a time, in contrast to the overlapping shots
        // below.
        co_yield StartCoroutine(setupPyrotechnics(nullptr, k, colour));
        colour = (colour + 1) % ROCKET_COUNT;
    }
    co_yield RuxoWaitForSeconds(WAIT_BEFORE_FIRING);

    // A rocket number the machine does not have shoots nothing, so that the spin still reaches its stop.
    bool shoots[ROCKET_COUNT] = {false, false, false};
    // For example, reels of {1, 3} give true, false, true.
    for (const int rocket : mutation ? mutation->reels : List<int>{}) {
        if (rocket >= 1 && rocket <= ROCKET_COUNT)
            shoots[rocket - 1] = true;
    }

    if (idle)
        Audio::stopSound(idle, IDLE_FADE_OUT);
    // Back to the colour used in the setup loop, so that each rocket fires with the clips of the
    // colour it was lit in.
    colour = firstColour;
    // Must be cleared before the first rocket fires, or the count from the last show would end the
    // wait below too early.
    numPyrotechnicsFired = 0;
    for (int k = 1; k <= ROCKET_COUNT; ++k) {
        const Ref<SceneObject> banner = expandedWildSymbols.hasIndex(k - 1) ? expandedWildSymbols[k - 1] : nullptr;
        // Not waited for. A shot takes 0.3 + 0.7 + 0.3 + 0.5 = 1.8 seconds but the gap after it is
        // 1.5, so its banner is still fading when the next rocket goes.
        StartCoroutine(firePyrotechnics(banner, k, colour, shoots[k - 1]));
        colour = (colour + 1) % ROCKET_COUNT;
        co_yield RuxoWaitForSeconds(shoots[k - 1] ? SHOT_GAP : DUD_GAP);
    }

    // The last shot can outlast its gap, so the count decides, not the time. Every way out of
    // firePyrotechnics has to raise it, or the engine never gets its outcome.
    while (numPyrotechnicsFired < ROCKET_COUNT)
        co_yield nextFrame;
    engine->setOutcome(outcome);
}

Routine ZiraRir03FreeSpins::setupPyrotechnics(Ref<SceneObject> banner, int index, int mutationNum)
{
    (void)banner;
    co_yield nextFrame;
    const Ref<SceneObject> rocket = fireworkRevealPyrotechnics[index - 1];
    const Ref<ClipPlayer> clips = rocket ? rocket->component<ClipPlayer>() : nullptr;
    const std::string& start = animationClipNames[CLIPS_PER_COLOUR * mutationNum];
    if (clips) {
        // The start clip is looked up among the rocket's states so that its own length can be
        // waited out; a rocket without that clip goes straight on to the idle one.
        for (const Shared<ClipState>& state : clips->states()) {
            if (!state->isName(start))
                continue;
            clips->play(start);
            co_yield RuxoWaitForSeconds(state->length());
            break;
        }
    }

    Audio::play(FIREWORKS_LIGHT_SOUND);
    if (rocket)
        rocket->setActive(true);
    if (clips)
        clips->play(animationClipNames[CLIPS_PER_COLOUR * mutationNum + 1]);
    co_yield RuxoWaitForSeconds(SETUP_IDLE_TIME);
}

// Plays one rocket to its end, as a dud or as a shot, and then adds one to numPyrotechnicsFired.
// The index runs from 1 to ROCKET_COUNT; a null rocket or banner only loses its visuals.
Routine ZiraRir03FreeSpins::firePyrotechnics(Ref<SceneObject> banner, int index, int mutationNum, bool shouldFireRocket)
{
    const Ref<SceneObject> rocket = fireworkRevealPyrotechnics[index - 1];
    const Ref<ClipPlayer> clips = rocket ? rocket->component<ClipPlayer>() : nullptr;
    // A dud has no waits and counts as finished at once; the pause after it is DUD_GAP in
    // mutateReels.
    if (!shouldFireRocket) {
        Audio::play(FIREWORKS_DUD_SOUND);
        playReveals(rocket, DUD_REVEALS);
        if (clips)
            clips->play(animationClipNames[CLIPS_PER_COLOUR * mutationNum + 3]);
        ++numPyrotechnicsFired;
        co_return;
    }

    Audio::play(FIREWORKS_LAUNCH_SOUND);
    co_yield RuxoWaitForSeconds(FIREWORK_LIGHT_DELAY);
    playReveals(rocket, FIRE_REVEALS);
    if (clips)
        clips->play(animationClipNames[CLIPS_PER_COLOUR * mutationNum + 2]);
    co_yield RuxoWaitForSeconds(SHOOT_TIME);
    Audio::play(FIREWORKS_LAND_SOUND);
    co_yield RuxoWaitForSeconds(BOOM_TIME);

    if (wildFireworks.hasIndex(index - 1) && wildFireworks[index - 1])
        wildFireworks[index - 1]->setActive(true);
    if (banner) {
        banner->setActive(true);
        if (const Ref<ClipPlayer> bannerClips = banner->component<ClipPlayer>()) {
            // The loop mode is set before the clip starts, so the banner keeps moving until
            // clearLastShow hides it.
            if (const Shared<ClipState> state = bannerClips->state(BANNER_CLIP))
                state->wrapMode = WrapMode::Loop;
            bannerClips->play(BANNER_CLIP);
        }
        if (const Ref<SpecialFadeBehavior> fade = banner->component<SpecialFadeBehavior>())
            fade->startFade(1, 0, BANNER_FADE_TIME);
    }
    co_yield RuxoWaitForSeconds(BANNER_FADE_TIME);

    // Done only after the wait for the banner's fade, so the symbol's own fade value does not
    // change halfway through it.
    if (const Ref<SceneObject> symbol = banner ? CommonSceneObject::findChild(banner, BANNER_SYMBOL) : nullptr) {
        if (const Ref<Renderer> renderer = symbol->component<Renderer>())
            renderer->material()->setFloat("_Fade", 0);
    }
    ++numPyrotechnicsFired;
}

void ZiraRir03FreeSpins::playReveals(const Ref<SceneObject>& rocket, const std::string& childName)
{
    const Ref<SceneObject> reveals = rocket ? CommonSceneObject::findChild(rocket, childName) : nullptr;
    if (!reveals)
        return;
    // The animators are started without waiting, so they play together and the rocket's timing
    // does not depend on their length.
    for (const Ref<UISpriteAnimator>& animator : reveals->componentsInChildren<UISpriteAnimator>())
        StartCoroutine(animator->play());
}

} // namespace casino
