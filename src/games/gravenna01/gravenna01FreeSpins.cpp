/*
 * Shows, before each free spin, the block of reels which that spin's outcome links. initFreespins
 * prepares the reels and hides flashes and frames; startNextFreespin then starts prepareNextSpin,
 * which reads the coming outcome, turns it into a LinkedRun and drives the flash, the wide symbol
 * and the frame from it before the base spins. _currentFrame and _isFirstSpin carry over from spin
 * to spin. Reel numbers in an outcome count from 1, while the engine and the scene lists are
 * indexed from 0, hence the subtractions.
 */
#include "games/gravenna01/gravenna01FreeSpins.h"

#include "bonus/BonusSpinPanel.h"
#include "bonus/outcomes/FreeSpinsOutcome.h"
#include "core/scene/CommonTransform.h"
#include "games/gravenna01/Gravenna01.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/base/Format.h"
#include "platform/engine/Time.h"
#include "platform/routines/RuxoWaits.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Sprite.h"
#include "slots/data/SlotOutcome.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "ui/WidgetExt.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(gravenna01FreeSpins, FreeSpinGame);

namespace {

constexpr const char* LION_SUMMARY_VO = "FreespinSummaryVOLion";
constexpr const char* LION_INTRO_VO = "FreespinIntroVOLion";
constexpr float LION_SUMMARY_DELAY = 2;
constexpr float WIDGET_SCALE = 1.275f;
// Has to be larger than any reel number, so that the first key replaces it in std::min; if it
// survives the loop, the map was empty.
constexpr int NO_LINKED_REEL = 999;

} // namespace

void gravenna01FreeSpins::setFirstSymbol(const Shared<SlotEngine>& engine, int reelIndex, const std::string& name)
{
    const auto symbols = engine->getVisibleSymbolsAt(reelIndex, -1);
    // Only the first listed symbol changes; a reel with no visible symbols, or a null first one,
    // stays as it is.
    if (!symbols.empty() && symbols.front())
        symbols.front()->mutateTo(name, {}, false, true, false);
}

gravenna01FreeSpins::LinkedRun gravenna01FreeSpins::linkedRunOf(const Shared<SlotOutcome>& outcome)
{
    const OrderedMap<int, std::string> reelStrips = outcome ? outcome->getReelStrips() : OrderedMap<int, std::string>{};
    int leftReel = NO_LINKED_REEL;
    for (const auto& [reel, strip] : reelStrips)
        leftReel = std::min(leftReel, reel);
    if (leftReel == NO_LINKED_REEL)
        return {};
    // The count is the number of strips, not the distance between them, so the keys are taken to
    // be neighbours: strips for reels 2, 3 and 4 give a left reel of 2 and a count of 3.
    return {leftReel, reelStrips.count()};
}

Ref<SceneObject> gravenna01FreeSpins::placeFrame(const List<Ref<SceneObject>>& frames,
    const List<Ref<Transform>>& widgetReels, const Ref<SceneObject>& shown, LinkedRun run)
{
    // Hidden before the lookup, so a run without a frame of its width leaves no old frame on
    // screen.
    if (shown)
        shown->setActive(false);
    // The list starts with the frame two reels wide: a run of 3 takes frames[1], and with a left
    // reel of 2 its x comes from widgetReels[1]. If that reel is missing, the frame still shows,
    // at the x it already had.
    const Ref<SceneObject> frame = frames.hasIndex(run.count - 2) ? frames[run.count - 2] : nullptr;
    if (!frame)
        return nullptr;
    if (widgetReels.hasIndex(run.leftReel - 1) && widgetReels[run.leftReel - 1])
        CommonTransform::setX(frame->transform(), widgetReels[run.leftReel - 1]->localPosition().x);
    frame->setActive(true);
    return frame;
}

void gravenna01FreeSpins::describe(Description<gravenna01FreeSpins>& type)
{
    type.field("widgetElements", &gravenna01FreeSpins::widgetElements)
        .field("flashFullscreen", &gravenna01FreeSpins::flashFullscreen)
        .field("animatedFlashFullscreen", &gravenna01FreeSpins::animatedFlashFullscreen)
        .field("frames", &gravenna01FreeSpins::frames)
        .field("widgetReels", &gravenna01FreeSpins::widgetReels)
        .field("flashSound", &gravenna01FreeSpins::flashSound)
        .field("postRevealDelay", &gravenna01FreeSpins::postRevealDelay)
        .field("linkedReelRevealAudioDelay", &gravenna01FreeSpins::linkedReelRevealAudioDelay);
}

void gravenna01FreeSpins::initFreespins()
{
    // The plain flash stays active at alpha 0, since flash() changes nothing but its alpha. The
    // animated one is switched off, as animationFlash switches it on and off itself.
    if (animatedFlashFullscreen) {
        animatedFlashFullscreen->sceneObject()->setActive(false);
        if (flashFullscreen) {
            flashFullscreen->setAlpha(0);
            flashFullscreen->sceneObject()->setActive(true);
        }
    } else if (flashFullscreen) {
        flashFullscreen->setAlpha(0);
        flashFullscreen->sceneObject()->setActive(true);
    }
    for (const Ref<SceneObject>& frame : frames) {
        if (frame)
            frame->setActive(false);
    }
    FreeSpinGame::initFreespins();

    const auto reels = engine->getReelArray();
    for (int reel = 0; reel < reels.count(); ++reel) {
        // Split first, then change the symbol; in the other order the split would run over the
        // symbol just placed.
        reels[reel]->splitLargeSymbols();
        setFirstSymbol(engine, reel, TALL_SYMBOL);
    }
    if (Gravenna01::isLionMachine()) {
        if (const auto panel = BonusSpinPanel::instance())
            panel->messageLabel->setText("");
        // Set after the base setup so that this value stands. doFreeSpinsIntro runs on its own and
        // sets it back to true after 0.6 + 4.71 = 5.31 seconds.
        didInit = false;
        StartCoroutine(doFreeSpinsIntro());
    }
}

Routine gravenna01FreeSpins::doFreeSpinsIntro()
{
    Audio::play(Audio::soundMap("freespinintro"), 1);
    co_yield RuxoWaitForSeconds(0.6f);
    Audio::play(LION_INTRO_VO);
    co_yield RuxoWaitForSeconds(4.71f);
    Audio::play(Audio::soundMap("freespin"));
    didInit = true;
}

void gravenna01FreeSpins::gameEnded()
{
    if (Gravenna01::isLionMachine())
        Audio::playWithDelay(LION_SUMMARY_VO, LION_SUMMARY_DELAY);
    FreeSpinGame::gameEnded();
}

void gravenna01FreeSpins::startNextFreespin()
{
    // Returns at once; the base's startNextFreespin runs later, at the end of the routine.
    StartCoroutine(prepareNextSpin());
}

Routine gravenna01FreeSpins::prepareNextSpin()
{
    // With no spins left the reveal is skipped, but the base is still called below, so it can deal
    // with the end itself.
    if (hasFreespinsSpinsRemaining()) {
        outcomeDisplayController->clearOutcome();
        outcome = freeSpinsOutcomes->lookAtNextEntry();

        const LinkedRun run = linkedRunOf(outcome);
        const int frameLeftReel = run.leftReel;
        const int linked = run.count;

        // A spin that links fewer than two reels has no wide symbol or frame to show, and is only spun.
        if (run.isShown()) {
            // The flashes are started without waiting, so the symbol and the frame change while
            // they play. The wait on postRevealDelay overlaps them as well.
            if (animatedFlashFullscreen) {
                StartCoroutine(flash());
                StartCoroutine(animationFlash(frameLeftReel, linked - 2));
            } else if (flashFullscreen) {
                StartCoroutine(flash());
            }
            // initFreespins has already split the reels for the first spin. Later on, the last
            // run's wide symbol may still stand there and has to be broken up before a new one is
            // placed.
            if (!_isFirstSpin) {
                for (const Shared<SlotReel>& reel : engine->getReelArray())
                    reel->splitLargeSymbols();
            }
            // The wide symbol goes on the leftmost reel of the run only: a left reel of 2 with 3
            // linked puts M1-4A-3A on engine reel 1.
            setFirstSymbol(engine, frameLeftReel - 1, formatText(LINKED_SYMBOL_FORMAT, linked));

            _currentFrame = placeFrame(frames, widgetReels, _currentFrame, run);
            Audio::tryToPlaySoundMapWithDelay(LINKED_REEL_REVEAL_AUDIO_KEY, linkedReelRevealAudioDelay);
            co_yield RuxoWaitForSeconds(postRevealDelay);
        }
    }
    _isFirstSpin = false;
    FreeSpinGame::startNextFreespin();
}

Routine gravenna01FreeSpins::fitViewport()
{
    co_yield StartCoroutine(FreeSpinGame::fitViewport());
    if (!widgetElements)
        co_return;
    // Height alone sets the scale on both axes, which keeps the proportions: a reels area of 0.8
    // gives 0.8 * 1.275 = 1.02. It is measured after the base has fitted the viewport.
    const float scale = SpinPanel::getNormalizedReelsAreaHeight(true) * WIDGET_SCALE;
    widgetElements->setLocalScale({scale, scale, 1});
    CommonTransform::setY(
        widgetElements, WidgetExt::effectiveScreenHeight() * SpinPanel::getNormalizedReelsAreaCenter(true));
}

Routine gravenna01FreeSpins::flash()
{
    float age = 0;
    if (!flashSound.empty())
        Audio::playSoundMapOrSoundKey(flashSound);
    // The alpha falls from 1 to 0 over half a second, so it is 0.8 after 0.1 seconds. The last
    // pass overshoots FLASH_TIME and the clamp makes it exactly 0, which leaves no tint behind.
    // Without a plain flash the routine only plays the sound and waits.
    while (age < FLASH_TIME) {
        age += Time::delta();
        co_yield nextFrame;
        if (flashFullscreen)
            flashFullscreen->setAlpha(1 - std::clamp(age / FLASH_TIME, 0.0f, 1.0f));
    }
}

Routine gravenna01FreeSpins::animationFlash(int frameLeftReel, int frameSize)
{
    const Ref<SceneObject> flashObject = animatedFlashFullscreen->sceneObject();
    Vec3 at = flashObject->transform()->localPosition();
    // frameSize is the linked count less two, so the shift from the left reel is 0.75 for two
    // reels and 1.5 for three. With no root found, x stays where the last flash left it. The
    // caller has checked that animatedFlashFullscreen is set.
    if (const Ref<SceneObject> root = getReelRootsAt(frameLeftReel - 1, -1, -1))
        at.x = root->transform()->localPosition().x + frameSize * 0.75f + 0.75f;
    flashObject->transform()->setLocalPosition(at);
    flashObject->setActive(true);
    animatedFlashFullscreen->play(FLASH_STATE);
    Audio::play(FLASH_SOUND);
    co_yield RuxoWaitForSeconds(FLASH_TIME);
    animatedFlashFullscreen->play(FLASH_STILL_STATE);
    flashObject->setActive(false);
}

} // namespace casino
