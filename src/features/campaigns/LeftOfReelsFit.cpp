#include "features/campaigns/LeftOfReelsFit.h"

#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Label.h"
#include "slots/display/SpinPanel.h"
#include "ui/layout/NarrowScreenForm.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(LeftOfReelsFit, RuxoCoroutineBehaviour);

namespace {

/// The form that places the object: its own, or else the nearest one above it.
Ref<NarrowScreenForm> formPlacing(const Ref<SceneObject>& object)
{
    return object ? object->componentInParents<NarrowScreenForm>() : nullptr;
}

bool overlapAcross(const Bounds& a, const Bounds& b)
{
    return a.max().x > b.min().x && a.min().x < b.max().x;
}

} // namespace

void LeftOfReelsFit::describe(Description<LeftOfReelsFit>& type)
{
    type.field("gapPixels", &LeftOfReelsFit::gapPixels)
        .field("smallest", &LeftOfReelsFit::smallest)
        .field("footprint", &LeftOfReelsFit::footprint)
        .field("compactFootprint", &LeftOfReelsFit::compactFootprint)
        .field("movedParts", &LeftOfReelsFit::movedParts)
        .field("besideTheTitle", &LeftOfReelsFit::besideTheTitle);
}

bool LeftOfReelsFit::coversTheWideForm(const Bounds& cover) const
{
    const Ref<NarrowScreenForm> form = formPlacing(footprint);
    if (!form)
        return false;
    std::optional<Bounds> wide;
    form->whileWide([&] { wide = ThemedSidebarFit::screenRectOfScale(footprint); });
    // Across only: the piece slides in from above as its feature starts, and it should not change form on the way.
    return wide && overlapAcross(cover, *wide);
}

bool LeftOfReelsFit::moveRightOfTheTitle(const Bounds& row)
{
    const std::optional<Bounds> band = ThemedSidebarFit::bandRightOfTheTitle(gapPixels);
    if (!band || row.size.x <= 0 || row.size.y <= 0)
        return false;
    const float scale = std::min({1.0f, band->size.x / row.size.x, band->size.y / row.size.y});
    if (scale < smallest)
        return false;
    // It stands on the band's foot, as the title does, at the band's right end.
    const Vec3 goal{band->max().x - row.size.x * scale / 2, band->min().y + row.size.y * scale / 2, 0};
    for (const Ref<SceneObject>& part : movedParts) {
        const std::optional<Bounds> at = part ? ThemedSidebarFit::screenRectOfScale(part) : std::nullopt;
        const std::optional<float> pixelsPerUnit = part ? ThemedSidebarFit::pixelsPerParentUnit(part) : std::nullopt;
        if (!at || !pixelsPerUnit || *pixelsPerUnit <= 0)
            continue;
        // Each part keeps its place in the row, the row made smaller around its middle.
        const Vec3 shifted = goal + (at->center - row.center) * scale - at->center;
        const Ref<Transform> moved = part->transform();
        moved->setLocalPosition(moved->localPosition() + Vec3{shifted.x, shifted.y, 0} / *pixelsPerUnit);
        moved->setLocalScale(moved->localScale() * scale);
    }
    return true;
}

void LeftOfReelsFit::showBesideTheTitle(bool isCompact)
{
    if (!besideTheTitle)
        return;
    // Its form, on the part that holds it, stays awake to follow the screen while the part itself is hidden.
    if (const Ref<NarrowScreenForm> form = formPlacing(besideTheTitle))
        form->putInPlace();
    if (!isCompact || rightOfTheTitle) {
        besideTheTitle->setActive(!isCompact);
        return;
    }
    // Measured where its form puts it: a title long enough to reach its place, or the band too low for its lines,
    // leaves it to the pay table.
    const std::optional<Bounds> band = ThemedSidebarFit::bandRightOfTheTitle(gapPixels);
    // A label's line spans its height on the screen; its words, as wide as the label makes them of it.
    const Ref<Label> label = besideTheTitle->component<Label>();
    const std::optional<Bounds> line = label ? ThemedSidebarFit::screenRectOf(besideTheTitle) : std::nullopt;
    std::optional<Bounds> words;
    if (line) {
        const Vec2 size = label->relativeSize() * line->size.y;
        words = Bounds{line->center, {size.x, size.y, 0}};
    }
    const bool fits = band && words && words->min().x >= band->min().x && words->max().x <= band->max().x
        && words->min().y >= band->min().y && words->max().y <= band->max().y;
    besideTheTitle->setActive(fits);
}

void LeftOfReelsFit::update()
{
    if (forms.empty())
        forms = sceneObject()->componentsInChildren<NarrowScreenForm>(Include::Inactive);
    const Ref<NarrowScreenForm> placing = formPlacing(footprint);
    if (!placing)
        return;
    const Held<SpinPanel> panel = SpinPanel::instance();
    const std::optional<Bounds> cover = panel ? panel->leftSideInfoCoverOnScreen() : std::nullopt;
    const bool hold = !placing->isNarrowScreen() && cover && coversTheWideForm(*cover);
    for (const Ref<NarrowScreenForm>& form : forms)
        form->holdNarrow(hold);

    for (const Ref<SceneObject>& part : movedParts) {
        if (const Ref<NarrowScreenForm> form = part ? part->component<NarrowScreenForm>() : nullptr)
            form->putInPlace();
    }
    rightOfTheTitle = false;
    const bool compact = placing->isNarrow() && compactFootprint;
    const std::optional<Bounds> row = compact ? ThemedSidebarFit::screenRectOfScale(compactFootprint) : std::nullopt;
    const std::optional<Bounds> reels = ThemedSidebarFit::reelsOnScreen();
    // The strip reaches up past the reels' rim into the band, over the row: the row yields, as the strip is what the
    // player opened. Measured across, with the band's foot, so that the row keeps its place as it slides in.
    if (row && cover && reels && cover->max().y > reels->max().y && overlapAcross(*cover, *row))
        rightOfTheTitle = moveRightOfTheTitle(*row);
    showBesideTheTitle(compact);
}

} // namespace casino
