/*
 * Runs the respin feature of the base game, from the stop that triggers it to the stop of the last
 * respin. On a trigger the large symbol animates, its finish callback starts a coroutine that
 * plays the banner, and only then does the stop reach SlotBaseGame. The music key saved when
 * respins are pending is the one restored once none remain. In debug mode, keys 1 to 4 force
 * outcomes from the tables that onCreate fills.
 */
#include "games/bbh01/Bbh01.h"

#include "core/data/Data.h"
#include "core/scene/CommonSceneObject.h"
#include "core/scene/Layers.h"
#include "devtools/DevGUI.h"
#include "media/audio/Audio.h"
#include "platform/animation/Animator.h"
#include "platform/input/KeyCode.h"
#include "platform/templates/Description.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/forced/ForcedOutcome.h"

namespace casino {

REGISTER_COMPONENT(Bbh01, StickyRespinBaseGame);

namespace {

constexpr int renderQueueRaise = 100;

} // namespace

void Bbh01::describe(Description<Bbh01>&) {}

Bbh01::Bbh01()
{
    RESPIN_BANNER_ANIM_NAME = BANNER_ANIM_NAME;
}

void Bbh01::onCreate()
{
    StickyRespinBaseGame::onCreate();
    const auto [gameKey, firstTier] = forcedMajors();
    // The feature reels' stops differ for M1 alone.
    const List<List<int>> stops = {
        {1, 1, 86, 86, 1, 1}, {1, 1, 87, 87, 1, 1}, {1, 1, 87, 87, 1, 1}, {1, 1, 87, 87, 1, 1}};
    ForcedOutcomeTable* tables[] = {&M1, &M2, &M3, &M4};
    // All four entries share the game key; with the default first tier of 681 the tiers run from
    // 681 to 684.
    for (int major = 0; major < 4; ++major)
        (*tables[major])[gameKey] = makeShared<ForcedOutcome>(firstTier + major, stops[major]);
}

void Bbh01::touchKey(KeyCode keyCode)
{
    StickyRespinBaseGame::touchKey(keyCode);
    if (!Data::debugMode)
        return;
    const ForcedOutcomeTable* tables[] = {&M1, &M2, &M3, &M4};
    // The digit keys count up from Alpha1, so key 1 gives 0 and key 4 gives 3; anything outside
    // that range is ignored.
    const int major = static_cast<int>(keyCode) - static_cast<int>(KeyCode::Alpha1);
    if (major < 0 || major >= 4)
        return;
    forceOutcome(*tables[major]);
    DevGUI::setIsActive(false);
}

void Bbh01::reelsStoppedCallback()
{
    if (hasReevaluationSpinsRemaining()) {
        Audio::play(SYMBOL_MAJOR_INIT_SOUND, 1);
        // Read before the switch below, so that the key kept is not the respin music's own.
        baseMusicKey = Audio::defaultMusicKey();
        Audio::switchMusicKeyImmediate(RESPIN_MUSIC, RESPIN_MUSIC_FADEOUT);
    }
    if (!triggeredFeature()) {
        SlotBaseGame::reelsStoppedCallback();
        return;
    }

    Audio::play(PREWIN_BASE, 1);
    const Shared<SlotSymbol> symbol = featureSymbol();
    if (const Ref<SymbolAnimator> animator = symbol->getAnimator())
        animator->addRenderQueue(renderQueueRaise);
    symbol->animateOutcome({this, &Bbh01::onRespinSymbolAnimFinished});
}

void Bbh01::onRespinSymbolAnimFinished(Shared<SlotSymbol>)
{
    StartCoroutine(doRespinFeature());
}

Routine Bbh01::doRespinFeature()
{
    co_yield StartCoroutine(playBannerState(featureAnimator, RESPIN_BANNER_ANIM_NAME));
    SlotBaseGame::reelsStoppedCallback();
}

Routine Bbh01::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    Audio::play(SYMBOL_LOCK_SOUND, 1);
    co_yield StartCoroutine(lockMutatedSymbol(symbol, stickySymbolName, row));
}

void Bbh01::startNextReevaluationSpin()
{
    StartCoroutine(startRespin());
}

Routine Bbh01::startRespin()
{
    // The respin about to start is left out of the count: with 3 remaining, the message is built
    // for 2.
    showRespinMessage(respinMessage(_reevaluationSpinsRemaining - 1));
    SlotBaseGame::startNextReevaluationSpin();
    co_yield nextFrame;
}

Routine Bbh01::handleReevaluationReelStop()
{
    // None remaining means that the last respin has just stopped.
    if (!hasReevaluationSpinsRemaining())
        Audio::switchMusicKeyImmediate(baseMusicKey, 0);
    co_yield StartCoroutine(ReelGame::handleReevaluationReelStop());
}

} // namespace casino
