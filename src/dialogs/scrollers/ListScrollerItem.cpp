/*
 * Ties one list entry to the panel it holds for now. setupPanel takes a panel, places it and looks
 * up its fader and scaler, and the other methods act through those references. Without them they
 * do nothing, apart from a warning when a tween is asked for on a panel that lacks the part.
 */
#include "dialogs/scrollers/ListScrollerItem.h"

#include "dialogs/scrollers/ListScrollerScaler.h"
#include "dialogs/scrollers/MasterFader.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace casino {

ListScrollerItem::ListScrollerItem(Ref<SceneObject> panelTemplate, ListScrollerItemDelegate createFunction, Value data)
    : createFunction(std::move(createFunction))
    , data(std::move(data))
    , panelTemplate(std::move(panelTemplate))
{
}

// x and y must be set before this runs, as the panel is placed at once. isBusy stays true until
// the routine from createFunction has finished, which may take many frames.
Routine ListScrollerItem::setupPanel(Ref<SceneObject> newPanel)
{
    isBusy = true;
    panel = newPanel;
    placePanel();
    fader = panel->component<MasterFader>();
    scaler = panel->componentInChildren<ListScrollerScaler>();
    // A panel handed over again may still carry the alpha of an earlier fade.
    setPanelAlpha(1);
    if (createFunction)
        co_yield RoutineRunner::instance()->StartCoroutine(createFunction(this));
    isBusy = false;
}

void ListScrollerItem::placePanel()
{
    if (panel)
        panel->transform()->setLocalPosition({x, y, 0});
}

void ListScrollerItem::setPanelAlpha(float alpha)
{
    if (fader)
        fader->setAlpha(alpha);
}

void ListScrollerItem::setPanelScale(Vec3 scale)
{
    if (scaler)
        scaler->transform()->setLocalScale(scale);
}

void ListScrollerItem::fadePanel(float alpha, float time, float delay)
{
    if (!panel)
        return;
    if (!fader) {
        logWarning("ListScrollerItem.fadePanel() couldn't find a MasterFader component.");
        return;
    }
    // Starts from the fader's present alpha, so a panel at 0.4 fades on from there without a jump.
    Tween::value(panel, fader->alpha, alpha, {fader, &MasterFader::setAlpha},
        {.time = time, .delay = delay, .ease = Ease::Linear});
}

void ListScrollerItem::scalePanel(Vec3 scale, float time, float delay)
{
    if (!panel)
        return;
    if (!scaler) {
        logWarning("ListScrollerItem.scalePanel() couldn't find a ListScrollerScaler component.");
        return;
    }
    Tween::scaleTo(scaler->sceneObject(), scale, {.time = time, .delay = delay, .ease = Ease::Linear});
}

} // namespace casino
