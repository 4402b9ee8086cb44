#pragma once

namespace platform {

/// A second base for a component that makes Gui controls. It is asked once a frame, after the late updates, while it is
/// enabled and its object is active.
class GuiView {
public:
    virtual void onGui() = 0;

protected:
    GuiView();
    ~GuiView();
    GuiView(const GuiView&) = delete;
    GuiView& operator=(const GuiView&) = delete;
};

} // namespace platform
