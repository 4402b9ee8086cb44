#pragma once

#include "platform/render/MeshRenderer.h"
#include "platform/widgets/PanelLink.h"

namespace platform {

/// A mesh renderer that its nearest panel fades and clips as it does the widgets, for a picture in a scrolling list.
class PanelMeshRenderer : public MeshRenderer {
public:
    static void describe(Description<PanelMeshRenderer>& type);

protected:
    DrawStyle styleFor(Shared<Material> material) const override;
    void onParentChanged() override { m_panel.forget(); }

private:
    mutable PanelLink m_panel;
};

} // namespace platform
