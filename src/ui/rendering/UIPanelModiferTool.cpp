/*
 * Collects a panel's widgets and sets their z by the current state. Changing the state lays them
 * out at once, and updates repeat that while the state is not NONE. The first expanded pass turns
 * depths into z, and the following ones read z back into depths, so lastState decides which way
 * the data flows.
 */
#include "ui/rendering/UIPanelModiferTool.h"

#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

#include <cmath>

namespace casino {

REGISTER_COMPONENT(UIPanelModiferTool, RuxoCoroutineBehaviour);

void UIPanelModiferTool::describe(Description<UIPanelModiferTool>& type)
{
    type.field("panel", &UIPanelModiferTool::panel);
}

void UIPanelModiferTool::onCreate()
{
    setEnabled(false);
}

void UIPanelModiferTool::update()
{
    if (_state != ExpansionState::NONE)
        layOut();
}

void UIPanelModiferTool::setState(ExpansionState state)
{
    _state = state;
    layOut();
}

List<Ref<Widget>> UIPanelModiferTool::getListOfDrawnWidgets()
{
    List<Ref<Widget>> drawn;
    if (const auto own = component<Widget>())
        drawn.push_back(own);
    // The walk starts at the children because this object may hold the panel itself, at which
    // collectDrawn would stop.
    for (const Ref<Transform>& child : transform()->children())
        collectDrawn(child, drawn);
    return drawn;
}

void UIPanelModiferTool::collectDrawn(const Ref<Transform>& transform, List<Ref<Widget>>& drawn)
{
    const Ref<SceneObject> object = transform->sceneObject();
    if (object->component<Panel>())
        return;
    if (const auto widget = object->component<Widget>())
        drawn.push_back(widget);
    for (const Ref<Transform>& child : transform->children())
        collectDrawn(child, drawn);
}

void UIPanelModiferTool::updateMaterialToDepthDic(const List<Ref<Widget>>& drawnWidgets)
{
    // With no widgets the map keeps its entries.
    if (drawnWidgets.empty())
        return;
    List<Shared<Material>> used;
    for (const Ref<Widget>& widget : drawnWidgets) {
        used.push_back(widget->material());
        if (!materialToDepthDic.contains(widget->material()))
            materialToDepthDic.set(widget->material(), 0);
    }
    for (const Shared<Material>& material : materialToDepthDic.keys()) {
        if (!used.contains(material))
            materialToDepthDic.remove(material);
    }
}

void UIPanelModiferTool::layOut()
{
    // NONE does not touch lastState, so going from EXPAND to NONE and back still reads depths from
    // z.
    if (_state == ExpansionState::NONE)
        return;
    if (!panel)
        panel = component<Panel>();
    const List<Ref<Widget>> drawn = getListOfDrawnWidgets();
    updateMaterialToDepthDic(drawn);

    // Positions are measured in the frame of the panel's parent, so that every widget's z means the same.
    const Ref<Transform> frame = panel ? panel->transform()->parent() : transform()->parent();
    for (const Ref<Widget>& widget : drawn) {
        const Ref<Transform> place = widget->transform();
        const Ref<Transform> parent = place->parent();
        // Changing the parent loses the place among the siblings, so the index is noted here and
        // restored once the old parent is back.
        const int sibling = place->siblingIndex();
        place->setParent(frame);
        Vec3 position = place->localPosition();
        // On entering EXPAND, depth 5 becomes z -5. On later passes a widget moved to z -7.6 gets
        // depth 7, since the fraction is dropped.
        if (_state == ExpansionState::SQUASH)
            position.z = float(materialToDepthDic.valueOr(widget->material()));
        else if (lastState != ExpansionState::EXPAND)
            position.z = -float(widget->depth);
        else
            widget->depth = -int(std::trunc(position.z));
        place->setLocalPosition(position);
        place->setParent(parent);
        place->setSiblingIndex(sibling);
    }
    // Set after the loop, so that all widgets in a pass are treated alike.
    lastState = _state;
}

} // namespace casino
