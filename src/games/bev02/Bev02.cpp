/*
 * Runs a slot game whose feature locks symbols and awards respins. When the reels stop, a
 * triggered feature plays its banner with the respin count before the base game carries on.
 * changeSymbolToSticky leaves a flag that the next startRespin consumes to play the lock sound and
 * change the music, and handleReevaluationReelStop switches back to the saved key.
 */
#include "games/bev02/Bev02.h"

#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Bev02, Bbh01);

namespace {

constexpr int renderQueueRaise = 100;

} // namespace

void Bev02::describe(Description<Bev02>& type)
{
    type.field("featureText", &Bev02::featureText);
}

Bev02::Bev02()
{
    // Assigned in the body because an inherited member can't be named in this constructor's
    // initializer list.
    RESPIN_BANNER_ANIM_NAME = BANNER_STATE;
}

void Bev02::reelsStoppedCallback()
{
    RoutineRunner::instance()->StartCoroutine(reelsStoppedCoroutine());
}

Routine Bev02::reelsStoppedCoroutine()
{
    if (triggeredFeature()) {
        Audio::play(PREWIN_SOUND, 1);
        if (const Ref<SymbolAnimator> animator = featureSymbol()->getAnimator())
            animator->addRenderQueue(renderQueueRaise);
        co_yield StartCoroutine(playBannerWithCount());
    }
    // The qualified call goes straight to the base game; an unqualified one would start this
    // routine again.
    SlotBaseGame::reelsStoppedCallback();
}

Routine Bev02::playBannerWithCount()
{
    if (featureText)
        featureText->setText(Localize::text("{0}_locking_respins_awarded", _reevaluationSpinsRemaining));
    co_yield StartCoroutine(playBannerState(featureAnimator, RESPIN_BANNER_ANIM_NAME));
}

Routine Bev02::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    hadStickySymbol = true;
    co_yield StartCoroutine(lockMutatedSymbol(symbol, stickySymbolName, row));
}

Routine Bev02::startRespin()
{
    // Counts the respin about to start as used: with 3 remaining, the message is built for 2.
    showRespinMessage(respinMessage(_reevaluationSpinsRemaining - 1));
    // However many symbols locked, the sound comes once, as the next respin begins.
    if (std::exchange(hadStickySymbol, false)) {
        Audio::play(LOCK_SOUND, 1);
        // The current key must be saved before the switch, or there would be nothing to return to.
        baseMusicKey = Audio::defaultMusicKey();
        Audio::switchMusicKeyImmediate(RESPIN_MUSIC_KEY, RESPIN_MUSIC_FADEOUT);
    }
    SlotBaseGame::startNextReevaluationSpin();
    co_yield nextFrame;
}

Routine Bev02::handleReevaluationReelStop()
{
    co_yield StartCoroutine(ReelGame::handleReevaluationReelStop());
    Audio::switchMusicKeyImmediate(baseMusicKey, RESPIN_MUSIC_FADEOUT);
}

} // namespace casino
