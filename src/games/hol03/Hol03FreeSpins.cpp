/*
 * Prepares the reels before each free spin and only then lets the base class start it.
 * initFreespins gathers the filler symbols and sets the opening reels. startNextFreespin then runs
 * prepareNextSpin, which takes the coming outcome, refills the reels, and for a linked run sets
 * the wide symbol, frame and kiss. The current frame and the first-spin flag carry over from one
 * spin to the next.
 */
#include "games/hol03/Hol03FreeSpins.h"

#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "games/gravenna01/gravenna01FreeSpins.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/engine/Random.h"
#include "platform/engine/Time.h"
#include "platform/render/Camera.h"
#include "platform/routines/RuxoAnimationWaits.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiCamera.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SymbolInfo.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(Hol03FreeSpins, FreeSpinGame);

void Hol03FreeSpins::describe(Description<Hol03FreeSpins>& type)
{
    type.field("flashFullscreen", &Hol03FreeSpins::flashFullscreen)
        .field("frames", &Hol03FreeSpins::frames)
        .field("frameActivationEffect", &Hol03FreeSpins::frameActivationEffect)
        .field("overlayCamera", &Hol03FreeSpins::overlayCamera)
        .field("widgetReels", &Hol03FreeSpins::widgetReels);
}

void Hol03FreeSpins::initFreespins()
{
    // Made transparent before it is switched on, so that activating it shows nothing until flash
    // runs.
    if (flashFullscreen) {
        flashFullscreen->setAlpha(0);
        flashFullscreen->sceneObject()->setActive(true);
    }
    for (const Ref<SceneObject>& frame : frames) {
        if (frame)
            frame->setActive(false);
    }
    for (const Shared<SymbolInfo>& info : symbolTemplates) {
        if (info && info->name.starts_with('F'))
            _fSymbols.push_back(info->name);
    }
    FreeSpinGame::initFreespins();

    // The random fill comes first, so that the tall symbol set on each reel afterwards is not
    // overwritten by it.
    fillReelsWithFSymbols();
    for (int reel = 0; reel < engine->getReelArray().count(); ++reel)
        gravenna01FreeSpins::setFirstSymbol(engine, reel, TALL_SYMBOL);
    if (const Ref<UiCamera> ui = GetComponentInParents<UiCamera>(sceneObject()))
        _guiCamera = ui->camera();
}

// With no F symbols gathered, the reels keep what they show.
void Hol03FreeSpins::fillReelsWithFSymbols()
{
    if (_fSymbols.empty())
        return;
    for (const Shared<SlotReel>& reel : engine->getReelArray())
        reel->setSymbolsRandomly(_fSymbols);
}

void Hol03FreeSpins::startNextFreespin()
{
    StartCoroutine(prepareNextSpin());
}

// The base start sits at the end, after the kiss has been waited for, and is also reached when no
// spins remain, so the base class handles that case too.
Routine Hol03FreeSpins::prepareNextSpin()
{
    if (hasFreespinsSpinsRemaining()) {
        outcomeDisplayController->clearOutcome();
        outcome = freeSpinsOutcomes->lookAtNextEntry();
        // The first spin keeps the reels as initFreespins left them, tall symbols included.
        if (!_isFirstSpin)
            fillReelsWithFSymbols();

        // A spin that links fewer than two reels has no wide symbol, frame or kiss to show, and is only spun.
        const gravenna01FreeSpins::LinkedRun run = gravenna01FreeSpins::linkedRunOf(outcome);
        if (run.isShown()) {
            // leftReel counts from 1 and the engine's reels from 0. A run with leftReel 2 and
            // count 3 puts "M1-4A-3A" on reel index 1.
            gravenna01FreeSpins::setFirstSymbol(engine, run.leftReel - 1, formatText(LINKED_SYMBOL_FORMAT, run.count));
            // The previous frame is passed in and the returned one kept, so _currentFrame must
            // survive between spins.
            _currentFrame = gravenna01FreeSpins::placeFrame(frames, widgetReels, _currentFrame, run);
            Audio::play(KISS);
            if (_currentFrame && frameActivationEffect) {
                // Placed while still inactive, so the kiss doesn't appear at its former position.
                placeKissOn(_currentFrame);
                frameActivationEffect->sceneObject()->setActive(true);
                co_yield RuxoAnimatorYieldInstruction(frameActivationEffect, KISS_STATE, 0);
                frameActivationEffect->sceneObject()->setActive(false);
            }
        }
    }
    _isFirstSpin = false;
    FreeSpinGame::startNextFreespin();
}

// Moves the effect's parent rather than the effect, which keeps its own local offset. The target
// is the frame's sprite, not the frame's root. If the sprite or the parent is absent, the kiss
// stays where it was.
void Hol03FreeSpins::placeKissOn(const Ref<SceneObject>& frame)
{
    const Ref<Sprite> renderer = frame->componentInChildren<Sprite>();
    const Ref<Transform> parent = frameActivationEffect->transform()->parent();
    if (!renderer || !parent)
        return;
    Vec3 at = renderer->transform()->position();
    // Viewport coordinates link the two cameras, so the kiss covers the same spot on screen even
    // if their world positions differ. Lacking either camera, the sprite's world position is used
    // as it is.
    if (_guiCamera && overlayCamera)
        at = overlayCamera->viewportToWorldPoint(_guiCamera->worldToViewportPoint(at));
    parent->setPosition(at);
}

// Fades from opaque to clear over FLASH_TIME: at 0.125 seconds alpha is 0.75, at 0.25 it is 0.5.
// The last frame usually overshoots, say to 0.52, and the clamp then holds alpha at 0.
Routine Hol03FreeSpins::flash()
{
    float age = 0;
    while (age < FLASH_TIME) {
        age += Time::delta();
        co_yield nextFrame;
        if (flashFullscreen)
            flashFullscreen->setAlpha(1 - std::clamp(age / FLASH_TIME, 0.0f, 1.0f));
    }
}

// Gives an empty string when no F symbols were gathered, so callers must allow for it.
std::string Hol03FreeSpins::getRandomFSymbol() const
{
    return _fSymbols.empty() ? std::string() : _fSymbols[Random::range(0, _fSymbols.count())];
}

} // namespace casino
