#pragma once

#include "platform/base/OrderedMap.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class Material;
class Panel;
class Widget;
} // namespace platform

namespace casino {

/// A layout aid that spreads a panel's widgets along z by their depth, so that their draw order can be seen and
/// changed by moving them, and lays them flat again. The running game never lays out, so the tool switches itself
/// off when it is made; a layout tool sets its state.
class UIPanelModiferTool : public RuxoCoroutineBehaviour {
public:
    enum class ExpansionState { NONE, SQUASH, EXPAND };

    static void describe(Description<UIPanelModiferTool>& type);

    ExpansionState state() const { return _state; }
    /// Lays the widgets out for the new state at once.
    void setState(ExpansionState state);

    /// The widgets that this panel draws itself: its object's and those below it, but none under a nested panel.
    List<Ref<Widget>> getListOfDrawnWidgets();
    /// Adds the materials of these widgets and drops those that none of them uses any more.
    void updateMaterialToDepthDic(const List<Ref<Widget>>& drawnWidgets);

    ExpansionState lastState = ExpansionState::NONE;
    Ref<Panel> panel;
    /// Every material lies at depth 0 when squashed.
    OrderedMap<Shared<Material>, int> materialToDepthDic;

protected:
    void onCreate() override;
    void update() override;

private:
    void layOut();
    void collectDrawn(const Ref<Transform>& transform, List<Ref<Widget>>& drawn);

    ExpansionState _state = ExpansionState::NONE;
};

} // namespace casino
