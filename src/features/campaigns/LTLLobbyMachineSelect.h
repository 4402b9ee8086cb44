#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// The control on a lobby tile that picks the machine of a likely-to-lapse event.
class LTLLobbyMachineSelect : public Component {
public:
    static void describe(Description<LTLLobbyMachineSelect>& type);

    void showOptionAsSelected(bool isSelected);
    void onSelectButtonPressed();

    Ref<SceneObject> checkMarkIcon;
    Ref<SceneObject> selectButton;

protected:
    void onCreate() override;
};

} // namespace casino
