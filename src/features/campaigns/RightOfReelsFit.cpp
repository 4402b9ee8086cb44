#include "features/campaigns/RightOfReelsFit.h"

#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "slots/display/SpinPanel.h"

namespace casino {

REGISTER_COMPONENT(RightOfReelsFit, RuxoCoroutineBehaviour);

namespace {

/// The compact form wins only where it shows the piece clearly larger, so that a window near the size at which both
/// forms give alike does not see it switch between them.
constexpr float COMPACT_CLEARLY_LARGER = 1.15f;

std::optional<Bounds> measure(const Ref<SceneObject>& footprint, const Ref<SceneObject>& piece)
{
    return footprint ? ThemedSidebarFit::screenRectOfScale(footprint) : ThemedSidebarFit::screenRectOf(piece);
}

} // namespace

void RightOfReelsFit::describe(Description<RightOfReelsFit>& type)
{
    type.field("gapPixels", &RightOfReelsFit::gapPixels)
        .field("smallest", &RightOfReelsFit::smallest)
        .field("footprint", &RightOfReelsFit::footprint)
        .field("shownParts", &RightOfReelsFit::shownParts)
        .field("compactFootprint", &RightOfReelsFit::compactFootprint)
        .field("hiddenInCompactForm", &RightOfReelsFit::hiddenInCompactForm);
}

std::optional<Bounds> RightOfReelsFit::shownOnScreen() const
{
    if (shownParts.empty())
        return measure(compact ? compactFootprint : footprint, sceneObject());
    std::optional<Bounds> shown;
    for (const Ref<SceneObject>& part : shownParts) {
        const std::optional<Bounds> rect =
            part && part->isActive() ? ThemedSidebarFit::screenRectOf(part) : std::nullopt;
        if (!rect)
            continue;
        if (shown)
            shown->include(*rect);
        else
            shown = rect;
    }
    return shown;
}

float RightOfReelsFit::fitBy(const Ref<SceneObject>& measured)
{
    const Ref<SceneObject> piece = sceneObject();
    ThemedSidebarFit::fitRightOfReels(
        transform(), *home, homeScale, [measured, piece] { return measure(measured, piece); }, gapPixels, smallest);
    return homeScale.x != 0 ? transform()->localScale().x / homeScale.x : 1.0f;
}

void RightOfReelsFit::showCompactForm(bool show)
{
    compact = show;
    for (const Ref<SceneObject>& part : hiddenInCompactForm) {
        if (part)
            part->setActive(!show);
    }
}

void RightOfReelsFit::update()
{
    if (!home) {
        home = transform()->localPosition();
        homeScale = transform()->localScale();
    }
    const float whole = fitBy(footprint);
    bool takeCompact = false;
    if (compactFootprint && whole < 1) {
        // Measured by its own footprint, the compact form stands as large as its place allows; it stays only where that
        // is clearly larger than the whole piece stands.
        takeCompact = fitBy(compactFootprint) > whole * COMPACT_CLEARLY_LARGER;
        if (!takeCompact)
            fitBy(footprint);
    }
    if (takeCompact != compact)
        showCompactForm(takeCompact);
    // The panel keeps its right-hand tags clear of one piece at a time: a machine hangs one piece fitted so.
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->keepRightSideInfoClearOf(shownOnScreen());
}

void RightOfReelsFit::onDestroy()
{
    if (const Held<SpinPanel> panel = SpinPanel::instance())
        panel->keepRightSideInfoClearOf(std::nullopt);
    RuxoCoroutineBehaviour::onDestroy();
}

} // namespace casino
