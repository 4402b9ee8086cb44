#include "games/bev02/Bev02FreeSpins.h"

#include "games/bev02/Bev02.h"
#include "media/audio/Audio.h"
#include "media/text/Localize.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"

namespace casino {

REGISTER_COMPONENT(Bev02FreeSpins, StickyRespinFreeSpins);

namespace {

constexpr int renderQueueRaise = 100;

} // namespace

void Bev02FreeSpins::describe(Description<Bev02FreeSpins>&) {}

Bev02FreeSpins::Bev02FreeSpins()
{
    RESPIN_BANNER_ANIM_NAME = Bev02::BANNER_STATE;
}

Routine Bev02FreeSpins::prespin()
{
    co_yield StartCoroutine(FreeSpinGame::prespin());
    if (freespinText)
        freespinText->setText(Localize::text("free_spins"));
}

Routine Bev02FreeSpins::reelsStoppedCoroutine()
{
    // No pre-win sound and no win of the large symbol: the banner with its count alone.
    if (triggeredFeature()) {
        if (const Ref<SymbolAnimator> animator = featureSymbol()->getAnimator())
            animator->addRenderQueue(renderQueueRaise);
        showRespinsAwarded(featureText);
        co_yield StartCoroutine(playBannerState(featureAnimator, RESPIN_BANNER_ANIM_NAME));
    }
    FreeSpinGame::reelsStoppedCallback();
}

Routine Bev02FreeSpins::changeSymbolToSticky(Shared<SlotSymbol> symbol, std::string stickySymbolName, int row)
{
    hadStickySymbol = true;
    co_yield StartCoroutine(lockMutatedSymbol(symbol, stickySymbolName, row));
}

Routine Bev02FreeSpins::startNextReevaluationSpinEumerator()
{
    const std::string message = respinMessage(_reevaluationSpinsRemaining - 1);
    StickyRespinGame::showRespinMessage(message);
    if (freespinText)
        freespinText->setText(message);
    // However many symbols locked, the sound comes once, as the next respin begins.
    if (std::exchange(hadStickySymbol, false)) {
        Audio::play(Bev02::LOCK_SOUND, 1);
        baseMusicKey = Audio::defaultMusicKey();
        Audio::switchMusicKeyImmediate(Bev02::RESPIN_MUSIC_KEY, Bev02::RESPIN_MUSIC_FADEOUT);
    }
    FreeSpinGame::startNextReevaluationSpin();
    co_yield nextFrame;
}

Routine Bev02FreeSpins::handleReevaluationReelStop()
{
    co_yield StartCoroutine(FreeSpinGame::handleReevaluationReelStop());
    // A run whose locks all came after the last respin began never left the free-spin music.
    if (!baseMusicKey.empty())
        Audio::switchMusicKeyImmediate(baseMusicKey, Bev02::RESPIN_MUSIC_FADEOUT);
}

} // namespace casino
