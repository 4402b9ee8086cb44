/*
 * Keeps the one overlay that the rest of the game reaches through instance(), and passes button
 * states, fades and frame steps on to its parts. onCreate() publishes the overlay and builds the
 * jackpot panel from its template, update() then steps the timed services and the visible parts,
 * and resetStaticClassData() withdraws it. The shroud holds one callback at a time, handed over by
 * showShroud() and spent by hideShroud().
 */
#include "lobby/overlay/Overlay.h"

#include "bonus/ChallengeGame.h"
#include "core/data/DisposableObject.h"
#include "core/data/RefreshableData.h"
#include "core/scene/SafeSet.h"
#include "core/time/GameTimerRange.h"
#include "dialogs/Dialog.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "lobby/overlay/OverlayJackpotMysteryMVL.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/OverlayTopJXT.h"
#include "lobby/overlay/OverlayTopMVL.h"
#include "media/edition/SkuResources.h"
#include "platform/base/StaticHeld.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Widgets.h"
#include "slots/display/ProgressiveJackpot.h"
#include "slots/display/SpinPanel.h"
#include "slots/games/FreeSpinGame.h"
#include "store/charms/Charm.h"
#include "store/sales/CreditSweepstakes.h"
#include "ui/WidgetExt.h"
#include "ui/touch/TouchInput.h"

namespace casino {

REGISTER_COMPONENT(Overlay, RuxoCoroutineBehaviour);

REGISTER_RESET(Overlay);

static StaticHeld<Overlay> theOverlay;

void Overlay::describe(Description<Overlay>& type)
{
    type.field("top", &Overlay::top)
        .field("jackpotMysteryAnchor", &Overlay::jackpotMysteryAnchor)
        .field("shroud", &Overlay::shroud)
        .field("jackpotMysteryTemplate", &Overlay::jackpotMysteryTemplate)
        .field("spinPanelTemplate", &Overlay::spinPanelTemplate);
}

Held<Overlay> Overlay::instance()
{
    return theOverlay;
}

Ref<SceneObject> Overlay::overlayTemplate()
{
    return SkuResources::loadSkuSpecificResourceTemplate("Templates/Overlay/Overlay Panel");
}

void Overlay::resetStaticClassData()
{
    // The shared pointer is emptied before the object is destroyed, so instance() no longer hands
    // out the old overlay and its update() stops at the first check.
    if (const Held<Overlay> overlay = std::exchange(theOverlay, nullptr))
        destroy(overlay->sceneObject());
}

void Overlay::setButtons(bool isEnabled)
{
    top->setButtons(isEnabled);
    // The spin panel exists only once a machine has needed it, so it may be missing here, while
    // the top bar is required.
    if (SpinPanel::instance())
        SpinPanel::instance()->setButtons(isEnabled);
    if (jackpotMystery)
        jackpotMystery->setButtons(isEnabled);
}

void Overlay::showShroud(GenericDelegate clickDelegate)
{
    shroud->setActive(true);
    shroudDelegate = std::move(clickDelegate);
}

void Overlay::hideShroud()
{
    // The callback is taken out of its field before it runs, so it runs once at most, even if it
    // calls hideShroud() itself. With no callback the shroud is simply switched off.
    if (const GenericDelegate dismissed = std::exchange(shroudDelegate, nullptr))
        dismissed();
    SafeSet::sceneObjectActive(shroud, false);
}

void Overlay::createSpinPanel()
{
    const Ref<SceneObject> original = SkuResources::loadSkuSpecificResourceTemplate(spinPanelTemplate);
    const Ref<SceneObject> holder = SceneObject::create("Spin Panel Holder");
    WidgetExt::attachToAnchor(holder, WidgetExt::SceneAnchor::CENTER);
    DisposableObject::registerObject(holder);
    // The panel measures itself as it is created, so it has to be in place by then.
    instantiate(original, holder->transform());
}

Routine Overlay::fadeOut(float fadeDur)
{
    return fade.fadeOut(sceneObject(), fadeDur);
}

void Overlay::fadeInNow()
{
    fade.restore(sceneObject());
}

void Overlay::onCreate()
{
    theOverlay = this;
    topJXT = top.as<OverlayTopJXT>();
    topMVL = top.as<OverlayTopMVL>();
    // The panel has to exist before the cast below, which leaves the edition's pointer null when
    // the panel is of another class.
    jackpotMystery =
        Widgets::addChild(jackpotMysteryAnchor, jackpotMysteryTemplate)->component<OverlayJackpotMystery>();
    jackpotMysteryMVL = jackpotMystery.as<OverlayJackpotMysteryMVL>();
    SafeSet::sceneObjectActive(shroud, false);
}

void Overlay::update()
{
    // A reset lets go of the overlay at once but destroys it only at the end of the frame, after the player and the
    // timed services that it would step have started afresh.
    if (theOverlay.get() != this)
        return;
    ProgressiveJackpot::update();
    Charm::update();
    RefreshableData::update();
    CreditSweepstakes::update();
    GameTimerRange::update();
    // The services above keep ticking during a challenge or free spins; the top bar, the jackpot
    // panel and the shroud's touch wait until those end.
    if (ChallengeGame::instance() || FreeSpinGame::instance())
        return;

    if (top->sceneObject()->isActiveSelf())
        top->step();
    if (jackpotMystery->sceneObject()->isActiveSelf())
        jackpotMystery->step();
    // A touch made while a dialog is open leaves the shroud and its callback alone.
    if (TouchInput::isTouchDown && shroud && shroud->isActiveSelf() && !Dialog::isShowing())
        hideShroud();
}

} // namespace casino
