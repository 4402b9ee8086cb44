#pragma once

#include "core/Prelude.h"
#include "platform/gui/GuiView.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace casino {

/// The developer panel: a window over the game that shows one page of the developer menu tree at a time.
///
/// It exists only while it is open. A touch area of its own covers the screen, so that touches under the window reach
/// nothing, and the lobbies and scrollers read isActive() to stand still.
class DevGUI : public Component, public GuiView {
public:
    static constexpr int WINDOW_ID = 666;

    static void describe(Description<DevGUI>& type);

    DevGUI();

    static bool isActive();
    static void setIsActive(bool active);
    static void resetStaticClassData();

    static inline Rect windowRect;
    static inline Ref<SceneObject> instanceObject;
    /// A closed panel whose closing press is still held, which keeps blocking touches until it is let go.
    static inline Ref<SceneObject> closing;
    /// Set while the touches that opened the panel are held.
    static inline bool isOpeningHeld = false;

    std::string windowTitle;

protected:
    void onStart() override;
    void update() override;
    void onGui() override;
};

} // namespace casino
