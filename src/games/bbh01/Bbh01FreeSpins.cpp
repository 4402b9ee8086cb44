/*
 * Plays the same respin feature within the free spins and hands the stop on to FreeSpinGame once
 * symbol and banner are done. The free-spin title doubles as the respin counter: each respin
 * writes its message there, and the next prespin puts the normal text back. The music key in use
 * before the respins is held from the stop that finds them pending to the stop that leaves none.
 */
#include "games/bbh01/Bbh01FreeSpins.h"

#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Bbh01FreeSpins, StickyRespinFreeSpins);

namespace {

constexpr int renderQueueRaise = 100;

} // namespace

void Bbh01FreeSpins::describe(Description<Bbh01FreeSpins>& type)
{
    type.field("freespinTextOutline", &Bbh01FreeSpins::freespinTextOutline);
}

Bbh01FreeSpins::Bbh01FreeSpins()
{
    RESPIN_BANNER_ANIM_NAME = Bbh01::BANNER_ANIM_NAME;
}

Routine Bbh01FreeSpins::prespin()
{
    // The respins wrote how many were left into the title; each free spin puts the title back.
    co_yield StartCoroutine(FreeSpinGame::prespin());
    changeFreeSpinTextMessage(Localize::text("free_spins"));
}

void Bbh01FreeSpins::changeFreeSpinTextMessage(const std::string& message)
{
    // Each label is tested by itself, so one that is not set does not keep the other from being
    // written.
    if (freespinText)
        freespinText->setText(message);
    if (freespinTextOutline)
        freespinTextOutline->setText(message);
}

void Bbh01FreeSpins::reelsStoppedCallback()
{
    if (hasReevaluationSpinsRemaining()) {
        Audio::play(SYMBOL_MAJOR_INIT_SOUND, 1);
        baseMusicKey = Audio::defaultMusicKey();
        Audio::switchMusicKeyImmediate(RESPIN_MUSIC, Bbh01::RESPIN_MUSIC_FADEOUT);
    }
    if (!triggeredFeature()) {
        FreeSpinGame::reelsStoppedCallback();
        return;
    }

    // Unlike the base game's trigger, this one comes without the pre-win sound.
    const Shared<SlotSymbol> symbol = featureSymbol();
    if (const Ref<SymbolAnimator> animator = symbol->getAnimator())
        animator->addRenderQueue(renderQueueRaise);
    symbol->animateOutcome({this, &Bbh01FreeSpins::onRespinSymbolAnimFinished});
}

void Bbh01FreeSpins::onRespinSymbolAnimFinished(Shared<SlotSymbol>)
{
    // The callback cannot wait, so the banner and the postponed stop run in a coroutine.
    StartCoroutine(doRespinFeature());
}

Routine Bbh01FreeSpins::doRespinFeature()
{
    co_yield StartCoroutine(playBannerState(featureAnimator, RESPIN_BANNER_ANIM_NAME));
    FreeSpinGame::reelsStoppedCallback();
}

void Bbh01FreeSpins::gameEnded()
{
    Audio::play(FREE_SPIN_SUMMARY_VO, 1);
    FreeSpinGame::gameEnded();
}

Routine Bbh01FreeSpins::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    Audio::play(SYMBOL_LOCK_SOUND, 1);
    co_yield StartCoroutine(lockMutatedSymbol(symbol, stickySymbolName, row));
}

Routine Bbh01FreeSpins::startNextReevaluationSpinEumerator()
{
    // With 3 respins remaining the message is built for 2, since the one starting now no longer
    // counts.
    const std::string message = respinMessage(_reevaluationSpinsRemaining - 1);
    StickyRespinGame::showRespinMessage(message);
    // The title changes only when both labels are set; showRespinMessage gets the message either
    // way.
    if (freespinText && freespinTextOutline)
        changeFreeSpinTextMessage(message);
    FreeSpinGame::startNextReevaluationSpin();
    co_yield nextFrame;
}

Routine Bbh01FreeSpins::handleReevaluationReelStop()
{
    // Checked before the base handles the stop, so the saved music is back when that handling
    // begins.
    if (!hasReevaluationSpinsRemaining())
        Audio::switchMusicKeyImmediate(baseMusicKey, 0);
    co_yield StartCoroutine(FreeSpinGame::handleReevaluationReelStop());
}

} // namespace casino
