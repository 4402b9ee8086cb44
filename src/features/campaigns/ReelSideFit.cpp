#include "features/campaigns/ReelSideFit.h"

#include "features/campaigns/LeftOfReelsFit.h"
#include "features/campaigns/RightOfReelsFit.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "features/tournaments/SpinPanelTournaments.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayJackpotMystery.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "slots/display/SpinPanel.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/games/ReelGame.h"
#include "ui/layout/NarrowScreenForm.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ReelSideFit, RuxoCoroutineBehaviour);

namespace {

/// The compact form wins only where its caption reads clearly larger, so that a window near the size at which both
/// forms read alike does not see the badge jump between them.
constexpr float COMPACT_CLEARLY_LARGER = 1.15f;

} // namespace

void ReelSideFit::describe(Description<ReelSideFit>& type)
{
    type.field("gap", &ReelSideFit::gap)
        .field("readablePixels", &ReelSideFit::readablePixels)
        .field("footprint", &ReelSideFit::footprint)
        .field("caption", &ReelSideFit::caption)
        .field("compactFootprint", &ReelSideFit::compactFootprint)
        .field("touch", &ReelSideFit::touch);
}

std::optional<float> ReelSideFit::besideTheReels(float gapPixels, float pixelsPerUnit)
{
    const std::optional<Bounds> reels = ThemedSidebarFit::frameOnScreen();
    const std::optional<Bounds> badge =
        footprint ? ThemedSidebarFit::screenRectOfScale(footprint) : ThemedSidebarFit::screenRectOf(sceneObject());
    if (!reels || !badge)
        return std::nullopt;
    const float roomLeft = reels->max().x + gapPixels;
    if (badge->min().x >= roomLeft)
        return 1.0f;
    const float room = static_cast<float>(Screen::width()) - gapPixels - roomLeft;
    const float fitted = std::clamp(room / std::max(badge->size.x, 1.0f), 0.1f, 1.0f);
    transform()->setLocalScale(homeScale * fitted);
    const std::optional<Bounds> shrunk =
        footprint ? ThemedSidebarFit::screenRectOfScale(footprint) : ThemedSidebarFit::screenRectOf(sceneObject());
    if (shrunk) {
        Vec3 place = transform()->localPosition();
        place.x += (roomLeft - shrunk->min().x) / pixelsPerUnit;
        transform()->setLocalPosition(place);
    }
    return fitted;
}

bool ReelSideFit::isWideFormCovered() const
{
    // The lines or ways tags at the right, which stand lower on some machines, where the badge hangs beside the reels.
    const std::optional<Bounds> badge =
        footprint ? ThemedSidebarFit::screenRectOfScale(footprint) : ThemedSidebarFit::screenRectOf(sceneObject());
    const Held<SpinPanel> panel = SpinPanel::instance();
    if (!badge || !panel)
        return false;
    for (const Ref<SceneObject>& tag : panel->shownSideInfo()) {
        const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOf(tag);
        if (shown && shown->max().x > badge->min().x && shown->min().x < badge->max().x
            && shown->max().y > badge->min().y && shown->min().y < badge->max().y)
            return true;
    }
    return false;
}

float ReelSideFit::holdsCompactForm(const Bounds& room) const
{
    const Vec3 spans = compactFootprint->transform()->localScale();
    if (room.size.x <= 0 || room.size.y <= 0 || spans.x <= 0 || spans.y <= 0)
        return 0;
    return std::min(room.size.x / spans.x, room.size.y / spans.y);
}

std::optional<Bounds> ReelSideFit::bandAboveTheFrame(float gapPixels, bool isRight) const
{
    // The band ends at the rim, and the ornaments on the rim's corners reach up past it.
    std::optional<Bounds> band =
        isRight ? ThemedSidebarFit::bandRightOfTheTitle(gapPixels) : ThemedSidebarFit::bandLeftOfTheTitle(gapPixels);
    const std::optional<Bounds> frame = ThemedSidebarFit::frameOnScreen();
    if (!band || !frame)
        return band;
    const float bottom = std::max(band->min().y, frame->max().y + gapPixels);
    const float top = band->max().y;
    if (bottom >= top)
        return std::nullopt;
    // A machine's own piece that its fit has moved up into the band keeps its place, and the badge takes what is left.
    const Ref<ReelGame> game = ReelGame::activeGame();
    List<std::optional<Bounds>> pieces;
    for (const Ref<RightOfReelsFit>& piece : game->sceneObject()->componentsInChildren<RightOfReelsFit>())
        pieces.push_back(piece->shownOnScreen());
    for (const Ref<LeftOfReelsFit>& piece : game->sceneObject()->componentsInChildren<LeftOfReelsFit>())
        pieces.push_back(ThemedSidebarFit::screenRectOf(piece->sceneObject()));
    // So does the jackpot, gift or slice under the top bar, less the glow around it, and the tip about the bet.
    if (const Ref<OverlayJackpotMystery> marker = Overlay::instance() ? Overlay::instance()->jackpotMystery : nullptr) {
        for (const Ref<SceneObject>& part : marker->shownParts()) {
            for (const Ref<Transform>& child : part->transform()->children()) {
                if (child->sceneObject()->isActive() && child->sceneObject()->name() != "Glow")
                    pieces.push_back(ThemedSidebarFit::screenRectOf(child->sceneObject()));
            }
        }
        for (const Ref<SceneObject>& tip : marker->shownTips())
            pieces.push_back(ThemedSidebarFit::screenRectOf(tip));
    }
    // And the spin panel's tags and the tournament strip, which move up beside the title on a squarer screen.
    if (const Held<SpinPanel> panel = SpinPanel::instance()) {
        for (const Ref<SceneObject>& tag : panel->shownSideInfo())
            pieces.push_back(ThemedSidebarFit::screenRectOf(tag));
    }
    if (const Held<SpinPanelJXT> panel = SpinPanel::jxt(); panel && panel->tournaments) {
        for (const Ref<SceneObject>& part :
            {panel->tournaments->sliderParent, panel->tournaments->collapsedSliderParent}) {
            if (part && part->isActive())
                pieces.push_back(ThemedSidebarFit::screenRectOf(part));
        }
    }
    Bounds room = Bounds::between({band->min().x, bottom, 0}, {band->max().x, top, 0});
    for (const std::optional<Bounds>& piece : pieces) {
        const bool isClear = !piece || piece->max().x <= room.min().x || piece->min().x >= room.max().x
            || piece->max().y <= room.min().y || piece->min().y >= room.max().y;
        if (isClear)
            continue;
        // What is left beside it, below it or above it: the side that holds the compact form largest.
        const Bounds sides[] = {
            Bounds::between(room.min(), {piece->min().x - gapPixels, room.max().y, 0}),
            Bounds::between({piece->max().x + gapPixels, room.min().y, 0}, room.max()),
            Bounds::between(room.min(), {room.max().x, piece->min().y - gapPixels, 0}),
            Bounds::between({room.min().x, piece->max().y + gapPixels, 0}, room.max()),
        };
        const Bounds* best = std::max_element(std::begin(sides), std::end(sides),
            [&](const Bounds& a, const Bounds& b) { return holdsCompactForm(a) < holdsCompactForm(b); });
        if (holdsCompactForm(*best) <= 0)
            return std::nullopt;
        room = *best;
    }
    return room;
}

std::optional<float> ReelSideFit::captionUnits(float pixelsPerUnit)
{
    const Ref<RichText> text = caption ? caption->componentInChildren<RichText>() : nullptr;
    if (!text)
        return std::nullopt;
    // Taken from the letters' own box and the scales above them, not from the box on the screen, which a wiggle turns.
    std::optional<float> pixels;
    const auto measure = [&] {
        const std::optional<float> perUnit = ThemedSidebarFit::pixelsPerParentUnit(text->sceneObject());
        if (perUnit)
            pixels = text->bounds().size.y * std::abs(text->transform()->localScale().y) * *perUnit;
    };
    const Ref<NarrowScreenForm> form = caption->component<NarrowScreenForm>();
    form ? form->whileWide(measure) : measure();
    const float shown = homeScale.x != 0 ? transform()->localScale().x / homeScale.x : 1.0f;
    if (!pixels || shown <= 0)
        return std::nullopt;
    return *pixels / (pixelsPerUnit * shown);
}

void ReelSideFit::takeCompactForm(bool isCompact)
{
    if (isCompact == compact)
        return;
    compact = isCompact;
    for (const Ref<NarrowScreenForm>& form : forms) {
        if (form)
            form->holdNarrow(compact);
    }
    // The footprint and the tap share the badge's origin: compact, the whole strip takes the tap.
    if (touch && compactFootprint) {
        touch->center = compact ? compactFootprint->transform()->localPosition() : wideTouchCenter;
        touch->size = compact ? compactFootprint->transform()->localScale().withZ(wideTouchSize.z) : wideTouchSize;
    }
}

void ReelSideFit::update()
{
    if (!home) {
        // Taken here rather than at creation: the spin panel may move the badge up as it makes it.
        home = transform()->localPosition();
        homeScale = transform()->localScale();
        forms = sceneObject()->componentsInChildren<NarrowScreenForm>(Include::Inactive);
        if (touch) {
            wideTouchCenter = touch->center;
            wideTouchSize = touch->size;
        }
    }
    scale = 1;
    transform()->setLocalPosition(*home);
    transform()->setLocalScale(homeScale);
    const std::optional<float> pixelsPerUnit = ThemedSidebarFit::pixelsPerParentUnit(sceneObject());
    if (!pixelsPerUnit || *pixelsPerUnit <= 0)
        return;
    const float gapPixels = gap * *pixelsPerUnit;
    const std::optional<float> beside = besideTheReels(gapPixels, *pixelsPerUnit);
    if (!beside)
        return takeCompactForm(false);
    scale = *beside;

    // A squarer screen than 4:3 asks for the compact form by its shape alone.
    const bool isNarrowScreen = std::any_of(
        forms.begin(), forms.end(), [](const Ref<NarrowScreenForm>& form) { return form->isNarrowScreen(); });
    const std::optional<float> units = captionUnits(*pixelsPerUnit);
    // Right of the title first; left of it where that holds the compact form larger, as beside a long tip.
    std::optional<Bounds> band = compactFootprint ? bandAboveTheFrame(gapPixels, true) : std::optional<Bounds>();
    const std::optional<Bounds> leftBand =
        compactFootprint ? bandAboveTheFrame(gapPixels, false) : std::optional<Bounds>();
    const bool isLeft = leftBand && holdsCompactForm(*leftBand) > (band ? holdsCompactForm(*band) : 0.0f);
    if (isLeft)
        band = leftBand;
    const Ref<NarrowScreenForm> captionForm = caption ? caption->component<NarrowScreenForm>() : nullptr;
    float compactScale = 0;
    bool takeCompact = false;
    if (units && band) {
        const Vec3 spans = compactFootprint->transform()->localScale() * homeScale.x * *pixelsPerUnit;
        compactScale = std::min({1.0f, band->size.x / std::max(spans.x, 1.0f), band->size.y / std::max(spans.y, 1.0f)});
        const float wideCaption = *units * *pixelsPerUnit * *beside;
        const float compactCaption =
            *units * (captionForm ? captionForm->narrowScale : 1.0f) * *pixelsPerUnit * compactScale;
        takeCompact = isNarrowScreen || (compactCaption >= readablePixels && isWideFormCovered())
            || (wideCaption < readablePixels && compactCaption > wideCaption * COMPACT_CLEARLY_LARGER);
    }
    takeCompactForm(takeCompact);
    if (!takeCompact)
        return;

    // In the band it stands on the band's foot, as the title does, at the band's end by the screen's edge.
    scale = compactScale;
    transform()->setLocalPosition(*home);
    transform()->setLocalScale(homeScale * compactScale);
    const std::optional<Bounds> shown = ThemedSidebarFit::screenRectOfScale(compactFootprint);
    if (!shown)
        return;
    const float x = isLeft ? band->min().x + shown->size.x / 2 : band->max().x - shown->size.x / 2;
    const Vec3 goal(x, band->min().y + shown->size.y / 2, 0);
    const Vec3 offset = (goal - shown->center) / *pixelsPerUnit;
    transform()->setLocalPosition(*home + Vec3(offset.x, offset.y, 0));
}

} // namespace casino
