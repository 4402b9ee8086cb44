#include "features/levelup/XPMultiplierDialogJXT.h"

#include "core/scene/CommonSceneObject.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "lobby/overlay/XPUI.h"
#include "lobby/overlay/XPUIState.h"
#include "platform/scene/SceneObject.h"
#include "platform/templates/Description.h"
#include "platform/tween/Tween.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widgets.h"
#include "platform/widgets/layout/Anchor.h"

namespace casino {

REGISTER_COMPONENT(XPMultiplierDialogJXT, XPMultiplierDialog);

void XPMultiplierDialogJXT::describe(Description<XPMultiplierDialogJXT>& type)
{
    type.method("clickClose", &XPMultiplierDialogJXT::clickClose);
}

void XPMultiplierDialogJXT::update()
{
    XPMultiplierDialog::update();
    if (stateUI)
        stateUI->step();
}

void XPMultiplierDialogJXT::onFadeInComplete()
{
    XPMultiplierDialog::onFadeInComplete();
    StartCoroutine(createMeterCopy());
}

void XPMultiplierDialogJXT::resolutionChangeHandler()
{
    // The copy was laid out for the old screen, so it is made again.
    StartCoroutine(createMeterCopy());
}

Routine XPMultiplierDialogJXT::createMeterCopy()
{
    if (stateUI)
        destroy(stateUI->sceneObject());
    stateUI = nullptr;
    const Held<Overlay> overlay = Overlay::instance();
    if (!overlay || !overlay->top || !overlay->top->xpUI)
        co_return;
    const Ref<XPUI> bar = overlay->top->xpUI;
    const Ref<XPUIState> original = bar->getXPUIState(XPUI::State::XP_MULTIPLIER);
    if (!original)
        co_return;
    // A tween copied half-way would keep moving the copy, so the bar is settled first.
    bar->finishXpTween();
    for (const Ref<Tween>& tween : original->sceneObject()->componentsInChildren<Tween>(Include::Inactive))
        destroy(tween);
    co_yield nextFrame;

    const Ref<SceneObject> copy = Widgets::addChild(sizer->sceneObject(), original->sceneObject());
    stateUI = copy->component<XPUIState>();
    stateUI->init();
    stateUI->setActive(true, nullptr);
    stateUI->hideBarLabels();
    for (const Ref<Anchor>& anchor : copy->componentsInChildren<Anchor>(Include::Inactive))
        destroy(anchor);
    copy->transform()->setLocalScale({1, 1, 1});
    copy->componentOrAdd<Panel>();
    // The look may sit below holders of the meter's own, so its place on the meter is every step down to it.
    Vec3 position = bar->transform()->localPosition();
    for (Ref<Transform> step = original->transform(); step && step != bar->transform(); step = step->parent())
        position += step->localPosition();
    copy->transform()->setLocalPosition({position.x, position.y, 0});
    CommonSceneObject::setLayerRecursively(copy, sceneObject()->layer());
}

void XPMultiplierDialogJXT::clickClose()
{
    if (stateUI)
        destroy(stateUI->sceneObject());
    XPMultiplierDialog::clickClose();
}

} // namespace casino
