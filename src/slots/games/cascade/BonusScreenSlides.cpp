/*
 * Moves the top bar and spin panel off the screen for a bonus, puts them back, and switches or
 * animates the symbols of a grid. The class keeps no state: each call looks up the current panel,
 * overlay or bonus manager and does without it when there is none. The two slides differ in
 * control, since the panel's is started on a host and left running, while the top bar's is a
 * routine that ends with its slide.
 */
#include "slots/games/cascade/BonusScreenSlides.h"

#include "bonus/BonusGameManager.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "slots/display/SpinPanel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "ui/WidgetExt.h"

namespace casino {

float BonusScreenSlides::spinPanelSlideTime()
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    // Without a panel a null transform is passed on, which selects the full slide time.
    return spinPanelSlideTime(panel ? panel->wingsBackground() : Ref<Transform>());
}

float BonusScreenSlides::spinPanelSlideTime(const Ref<Transform>& wingsBackground)
{
    if (!wingsBackground)
        return PANEL_SLIDE_TIME;
    // Wings with a y scale of 300 on an effective screen height of 1200 give 2.0 * (300 / 1200) =
    // 0.5 seconds. The scale is used as a height, so both values must be in the same units.
    return PANEL_SLIDE_TIME * (wingsBackground->localScale().y / WidgetExt::effectiveScreenHeight());
}

void BonusScreenSlides::slideSpinPanelOut(RuxoCoroutineBehaviour& host)
{
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (!panel)
        return;
    host.StartCoroutine(panel->slideSpinPanelOut(
        SpinPanel::Type::NORMAL, SpinPanel::SpinPanelSlideOutDirEnum::Down, spinPanelSlideTime(), false));
}

Routine BonusScreenSlides::slideTopBarOut()
{
    const Held<Overlay> overlay = Overlay::instance();
    if (!overlay || !overlay->top)
        co_return;
    // The slide runs on the overlay, and yielding it keeps the caller waiting until the bar is
    // out.
    co_yield overlay->StartCoroutine(overlay->top->slideOut(OverlayTop::SlideOutDir::Up, TOP_BAR_SLIDE_TIME, false));
}

void BonusScreenSlides::restorePanelPositions()
{
    // Bar and panel are looked up separately, so a missing one does not keep the other from being
    // restored.
    if (const Held<Overlay> overlay = Overlay::instance(); overlay && overlay->top)
        overlay->top->restorePosition();
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->restoreSpinPanelPosition(SpinPanel::Type::NORMAL);
}

bool BonusScreenSlides::hasWonFreeSpins()
{
    const Held<BonusGameManager> manager = BonusGameManager::instance();
    if (!manager)
        return false;
    const Shared<BaseBonusGameOutcome>* freeSpins = manager->outcomes.find(BonusGameType::GIFTING);
    // Two things can be absent: the entry for the key, which makes the pointer null, and the
    // outcome inside an entry that exists.
    return freeSpins && *freeSpins;
}

void BonusScreenSlides::setAnimatorsActive(const SymbolGrid& symbols, bool isActive)
{
    for (const auto& reel : symbols) {
        for (const Shared<SlotSymbol>& symbol : reel) {
            // Only the animator's object is switched here; setSymbolsActive works on the object of
            // the symbol itself.
            if (symbol && symbol->animator())
                symbol->animator()->sceneObject()->setActive(isActive);
        }
    }
}

void BonusScreenSlides::setSymbolsActive(const SymbolGrid& symbols, bool isActive)
{
    for (const auto& reel : symbols) {
        for (const Shared<SlotSymbol>& symbol : reel) {
            if (!symbol)
                continue;
            // Several cells may lead to the same large symbol; it then gets the same value again,
            // which changes nothing.
            if (const Ref<SceneObject> object = symbol->sceneObject())
                object->setActive(isActive);
        }
    }
}

void BonusScreenSlides::animateBonusSymbols(const SymbolGrid& symbols)
{
    for (const auto& reel : symbols) {
        for (const Shared<SlotSymbol>& symbol : reel) {
            // Cells may be empty, so the null test has to come before the question about the
            // bonus.
            if (symbol && symbol->isBonusSymbol())
                symbol->animateOutcome();
        }
    }
}

} // namespace casino
