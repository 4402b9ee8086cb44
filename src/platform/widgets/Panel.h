#pragma once

#include "platform/math/Rect.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"
#include "platform/widgets/PanelLink.h"

#include <optional>

namespace platform {

struct DrawStyle;
class Widget;

/// Fades and clips the widgets and rich texts on and under its object. Panels within panels add up.
class Panel : public casino::RuxoCoroutineBehaviour {
public:
    static void describe(Description<Panel>& type);

    /// Changes whenever a panel comes or goes.
    static int populationRevision();

    float alpha() const { return m_alpha; }
    /// Kept within 0 and 1.
    void setAlpha(float alpha);

    bool clips() const { return clipSize.x > 0 && clipSize.y > 0; }
    Rect clipRect() const { return Rect::between(clipCenter - clipSize / 2, clipCenter + clipSize / 2); }
    /// False for a point that this panel or one above it clips away.
    bool shows(Vec3 worldPoint);
    /// The active widgets whose nearest panel this is.
    List<Ref<Widget>> widgets();

    /// Adds the alpha and clipping of this panel and those above it.
    void applyTo(DrawStyle& style);

    /// In its own space. It clips only with both sides above 0.
    Vec2 clipCenter;
    Vec2 clipSize;

protected:
    void onCreate() override;
    void onDestroy() override;
    void onParentChanged() override { m_outerPanel.forget(); }

private:
    Ref<Panel> outerPanel();
    Rect worldClipRect() const;

    float m_alpha = 1;
    PanelLink m_outerPanel;
};

} // namespace platform
