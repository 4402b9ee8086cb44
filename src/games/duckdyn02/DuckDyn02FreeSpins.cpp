/*
 * Runs a detonator pick before the free spins and holds back the first spin until that pick has
 * played out. Two coroutines meet through isIntroFinished: playIntroPick polls it from startGame
 * on, and pickemButtonPressedCoroutine sets it once the blast and the reveals are done.
 * initFreespins has to run first, because it works out gameType, which decides both the major
 * shown for the pick and the material that revealOthers leaves out. introInputEnabled gates the
 * idle pick-me animation as well as the buttons, and the first accepted press clears it.
 */
#include "games/duckdyn02/DuckDyn02FreeSpins.h"

#include "app/loading/Loading.h"
#include "bonus/BonusGameManager.h"
#include "bonus/BonusGameWings.h"
#include "games/duckdyn02/DuckDyn02FreeSpinDetonator.h"
#include "media/audio/Audio.h"
#include "platform/base/Strings.h"
#include "platform/engine/Random.h"
#include "platform/render/Material.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"
#include "ui/animation/UISpriteAnimator.h"

namespace casino {

REGISTER_COMPONENT(DuckDyn02FreeSpins, FreeSpinGame);

namespace {

using enum DuckDyn02FreeSpins::GameTypeEnum;

constexpr float musicFade = 2.0f;

} // namespace

void DuckDyn02FreeSpins::describe(Description<DuckDyn02FreeSpins>& type)
{
    type.field("introGame", &DuckDyn02FreeSpins::introGame)
        .field("bkgFillerObj", &DuckDyn02FreeSpins::bkgFillerObj)
        .field("dynamiteObject", &DuckDyn02FreeSpins::dynamiteObject)
        .field("fireParticles", &DuckDyn02FreeSpins::fireParticles)
        .field("explosionAnimator", &DuckDyn02FreeSpins::explosionAnimator)
        .field("majorSymbolReveals", &DuckDyn02FreeSpins::majorSymbolReveals)
        .field("instructionText", &DuckDyn02FreeSpins::instructionText)
        .field("detonatorList", &DuckDyn02FreeSpins::detonatorList)
        .field("revealMaterials", &DuckDyn02FreeSpins::revealMaterials)
        .method("pickemButtonPressed", &DuckDyn02FreeSpins::pickemButtonPressed);
}

DuckDyn02FreeSpins::DuckDyn02FreeSpins()
    : revealWait(makeShared<SkippableWait>())
{
}

void DuckDyn02FreeSpins::playLoopedMusic(const std::string& musicKey)
{
    Audio::switchMusicKeyImmediate(musicKey, musicFade);
}

void DuckDyn02FreeSpins::initFreespins()
{
    FreeSpinGame::initFreespins();
    // The repeater has to be driven by update, which stops doing so once a detonator is pressed,
    // so no new pick-me animation starts during the explosion.
    pickMeController.emplace(MIN_TIME_PICKME, MAX_TIME_PICKME,
        CoroutineRepeater::CoroutineCallback{this, &DuckDyn02FreeSpins::introPickMeAnimCallback});
    BonusGameManager::instance()->wings->forceShowNormalWings(true);
    SpinPanel::instance()->showSideInfo(false);

    const std::string& gameName = BonusGameManager::instance()->bonusGameName;
    const std::pair<const char*, GameTypeEnum> suffixes[] = {{"_m1", M1}, {"_m2", M2}, {"_m3", M3}, {"_m4", M4}};
    // Reset first, so that a name without a known suffix ends as NONE. A name containing _m3 gives
    // M3, which is index 2 in both majorSymbolReveals and revealMaterials.
    gameType = NONE;
    for (const auto& [suffix, major] : suffixes) {
        if (containsText(gameName, suffix)) {
            gameType = major;
            break;
        }
    }
    // Play goes on after the error: with NONE no major is shown, and since -1 equals no index,
    // revealOthers skips no material.
    if (gameType == NONE) {
        logError("There was an unexpected format for the name of the DuckDyn02FreeSpins game, don't know what symbol "
                 "to reveal for "
            + gameName);
    }

    playLoopedMusic(PICK_DETONATOR_BG_MUSIC);
    Audio::play(DETONATOR_PICK_INTRO_VO);
}

void DuckDyn02FreeSpins::update()
{
    if (introInputEnabled && pickMeController)
        pickMeController->update();
    FreeSpinGame::update();
}

void DuckDyn02FreeSpins::startGame()
{
    // The free spins wait for the pick: the first spin is asked for only once the intro is over.
    _didStart = true;
    StartCoroutine(playIntroPick());
}

Routine DuckDyn02FreeSpins::playIntroPick()
{
    // The pick can be made while this still waits for loading. isIntroFinished stays set, so the
    // second loop then falls straight through.
    while (Loading::isLoading())
        co_yield nextFrame;
    while (!isIntroFinished)
        co_yield nextFrame;

    if (introGame)
        introGame->setActive(false);
    SpinPanel::instance()->showSideInfo(true);
    if (fireParticles)
        fireParticles->setActive(true);
    BonusGameManager::instance()->wings->hide();
    SpinPanel::instance()->showPanel(SpinPanel::Type::FREE_SPINS);
    co_yield nextFrame;

    hasFreespinGameStarted = true;
    Audio::play(FREESPIN_START_VO);
    co_yield StartCoroutine(startAnimationAndSpin());
}

Routine DuckDyn02FreeSpins::introPickMeAnimCallback()
{
    if (detonatorList.empty())
        co_return;
    const Ref<DuckDyn02FreeSpinDetonator> detonator = detonatorList[Random::range(0, detonatorList.count())];
    Audio::play(DETONATOR_PICK_ME_SOUND);
    if (detonator)
        co_yield StartCoroutine(detonator->playPickAnimation());
}

void DuckDyn02FreeSpins::pickemButtonPressed(Ref<SceneObject> buttonObj)
{
    if (!introInputEnabled)
        return;
    StartCoroutine(pickemButtonPressedCoroutine(buttonObj));
}

Routine DuckDyn02FreeSpins::pickemButtonPressedCoroutine(Ref<SceneObject> buttonObj)
{
    // Cleared before the first wait, so a second press during the animations is turned away by
    // pickemButtonPressed.
    introInputEnabled = false;
    if (instructionText)
        instructionText->setActive(false);
    // If the pressed object has no detonator component, picked is null: the whole list is then
    // greyed, and the intro still runs to its end instead of leaving playIntroPick waiting.
    const Ref<DuckDyn02FreeSpinDetonator> picked =
        buttonObj ? buttonObj->component<DuckDyn02FreeSpinDetonator>() : nullptr;
    for (const Ref<DuckDyn02FreeSpinDetonator>& detonator : detonatorList) {
        if (detonator && detonator != picked)
            detonator->grayOut();
    }

    if (picked)
        co_yield StartCoroutine(picked->playDetonatorAnimations());
    if (dynamiteObject)
        dynamiteObject->setActive(false);
    // Started but not waited for, so the short wait below runs alongside the explosion.
    if (explosionAnimator)
        explosionAnimator->StartCoroutine(explosionAnimator->play());
    co_yield RuxoWaitForSeconds(REVEAL_WAIT_AFTER_EXPLOSION_TIME);

    if (bkgFillerObj)
        bkgFillerObj->setActive(false);
    // The cast relies on the enum values being list indexes, M1 to M4 being 0 to 3.
    if (gameType != NONE && majorSymbolReveals.hasIndex(static_cast<int>(gameType)))
        if (const Ref<SceneObject>& reveal = majorSymbolReveals[static_cast<int>(gameType)])
            reveal->setActive(true);
    Audio::play(EXPLOSION_VO);
    co_yield RuxoWaitForSeconds(TIME_BEFORE_REVEALS_START);

    co_yield StartCoroutine(revealOthers());
    co_yield RuxoWaitForSeconds(REVEAL_FEATURED_MAJOR_SYMBOL_TIME);
    // playIntroPick has no other way out of its wait, so each path through this routine has to
    // reach this line.
    isIntroFinished = true;
}

// Hands the majors that were not chosen to the detonators in list order. With gameType M2 and four
// materials, indexes 0, 2 and 3 go to the first three detonators not yet revealed. The scan starts
// over for each material, so it depends on isRevealed turning true once a detonator has been
// shown.
Routine DuckDyn02FreeSpins::revealOthers()
{
    revealWait->reset();
    for (int index = 0; index < revealMaterials.count(); ++index) {
        if (index == static_cast<int>(gameType))
            continue;
        Ref<DuckDyn02FreeSpinDetonator> next;
        for (const Ref<DuckDyn02FreeSpinDetonator>& detonator : detonatorList) {
            if (detonator && !detonator->isRevealed()) {
                next = detonator;
                break;
            }
        }
        // With no detonator left, the remaining materials are passed over without a wait.
        if (!next)
            continue;
        co_yield StartCoroutine(next->playRevealAnimation(revealMaterials[index]));
        co_yield StartCoroutine(revealWait->wait(TIME_BETWEEN_REVEALS));
    }
}

} // namespace casino
