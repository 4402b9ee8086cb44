/*
 * Keeps a sidebar of goals clear of the reels, and measures the surroundings of the reels on the
 * screen for placing other things there. An update that finds an anchor and a rim first puts the
 * object back at its authored place, measures it there, and moves it into the top band only if it
 * would lie over the rim or leave the screen. The static methods find the rim or its ornaments,
 * pick a camera that draws them and turn them into pixel rectangles. Distances are worked out in
 * pixels and divided by the pixels per parent unit before they become offsets.
 */
#include "features/campaigns/ThemedSidebarFit.h"

#include "core/scene/CommonTransform.h"
#include "features/campaigns/LTLInGameIcon.h"
#include "features/campaigns/ReelSideFit.h"
#include "lobby/overlay/Overlay.h"
#include "lobby/overlay/OverlayTop.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Description.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Widget.h"
#include "platform/widgets/layout/Anchor.h"
#include "slots/display/SpinPanelJXT.h"
#include "slots/games/ReelGame.h"
#include "ui/WidgetExt.h"

#include <algorithm>

namespace casino {

REGISTER_COMPONENT(ThemedSidebarFit, RuxoCoroutineBehaviour);

namespace {

/// The rim around the reels of the game on screen, if it shows one.
Ref<SceneObject> reelFrame()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    return game ? game->sceneObject()->find("Frame/Rim") : nullptr;
}

// Looked up like the rim above; whether the ornaments are switched on is left to the callers,
// which skip inactive ones.
Ref<SceneObject> frameOrnaments()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    return game ? game->sceneObject()->find("Frame/Ornaments") : nullptr;
}

/// The first camera by depth that draws the object, or else one of the pictures below it.
Ref<Camera> cameraDrawing(const Ref<SceneObject>& object)
{
    const List<Ref<Camera>> cameras = Camera::allByDepth();
    for (const Ref<Camera>& camera : cameras) {
        if (camera->draws(*object))
            return camera;
    }
    // No camera draws the object itself, so its renderers are tried in turn. The first renderer
    // that some camera draws decides, even if a later renderer is drawn by a camera that stands
    // earlier in the list.
    for (const Ref<Renderer>& renderer : object->componentsInChildren<Renderer>()) {
        for (const Ref<Camera>& camera : cameras) {
            if (camera->draws(*renderer->sceneObject()))
                return camera;
        }
    }
    return nullptr;
}

} // namespace

void ThemedSidebarFit::describe(Description<ThemedSidebarFit>& type)
{
    type.field("topBarHeight", &ThemedSidebarFit::topBarHeight).field("gap", &ThemedSidebarFit::gap);
}

std::optional<Bounds> ThemedSidebarFit::screenRectOf(const Ref<SceneObject>& object)
{
    // A null object gives no rectangle, so callers can pass on the result of a failed lookup
    // unchecked.
    const Ref<Camera> camera = object ? cameraDrawing(object) : nullptr;
    if (!camera)
        return std::nullopt;
    return WidgetExt::screenBounds(camera, object, false);
}

std::optional<Bounds> ThemedSidebarFit::reelsOnScreen()
{
    return screenRectOf(reelFrame());
}

// Grows the rim's box by the box of the ornaments. Without a rim the result stays empty even if
// ornaments show, and ornaments without width are left out, since including their box could
// stretch the frame to a place where nothing is drawn.
std::optional<Bounds> ThemedSidebarFit::frameOnScreen()
{
    std::optional<Bounds> frame = reelsOnScreen();
    const Ref<SceneObject> ornaments = frameOrnaments();
    const std::optional<Bounds> corners = ornaments && ornaments->isActive() ? screenRectOf(ornaments) : std::nullopt;
    if (frame && corners && corners->size.x > 0)
        frame->include(*corners);
    return frame;
}

// Measures the direct children of the ornaments' object one at a time, so that a caller can tell
// by its box which side a piece stands at.
List<Bounds> ThemedSidebarFit::frameOrnamentsOnScreen()
{
    List<Bounds> shown;
    const Ref<SceneObject> ornaments = frameOrnaments();
    if (!ornaments || !ornaments->isActive())
        return shown;
    for (const Ref<Transform>& child : ornaments->transform()->children()) {
        const std::optional<Bounds> rect =
            child->sceneObject()->isActive() ? screenRectOf(child->sceneObject()) : std::nullopt;
        if (rect && rect->size.x > 0)
            shown.push_back(*rect);
    }
    return shown;
}

std::optional<Bounds> ThemedSidebarFit::roomBesideTheReels(bool isRight)
{
    const std::optional<Bounds> reels = reelsOnScreen();
    if (!reels)
        return std::nullopt;
    // A corner's ornament stands out past the rim at both sides; the keystone at the foot's middle reaches neither.
    float bottom = reels->min().y;
    float top = reels->max().y;
    for (const Bounds& ornament : frameOrnamentsOnScreen()) {
        // An ornament counts only if it passes the rim at this side. With the rim from y 100 to
        // 700, one in the lower half that reaches up to 160 raises the bottom to 160, and one in
        // the upper half that starts at 650 lowers the top to 650.
        const bool isAtThisSide = isRight ? ornament.max().x > reels->max().x : ornament.min().x < reels->min().x;
        if (!isAtThisSide)
            continue;
        if (ornament.center.y < reels->center.y)
            bottom = std::max(bottom, ornament.max().y);
        else
            top = std::min(top, ornament.min().y);
    }
    // Tall ornaments can meet or cross; the room then has height 0 instead of a negative one.
    top = std::max(top, bottom);
    const float screenRight = static_cast<float>(Screen::width());
    return isRight ? Bounds::between({reels->max().x, bottom, 0}, {screenRight, top, 0})
                   : Bounds::between({0, bottom, 0}, {reels->min().x, top, 0});
}

// Projects the object's position and a point one world unit along x from it, takes their distance
// in pixels, and multiplies by the parent's world scale. At 100 pixels per world unit under a
// parent scaled 0.01, one parent unit takes 1 pixel. The result can be 0 or negative, so callers
// check it before they divide by it.
std::optional<float> ThemedSidebarFit::pixelsPerParentUnit(const Ref<SceneObject>& object)
{
    const Ref<Camera> camera = object ? cameraDrawing(object) : nullptr;
    if (!camera)
        return std::nullopt;
    const Ref<Transform> parent = object->transform()->parent();
    const Vec3 origin = object->transform()->position();
    const float pixelsPerWorld =
        camera->worldToScreenPoint(origin + Vec3{1, 0, 0}).x - camera->worldToScreenPoint(origin).x;
    return pixelsPerWorld * (parent ? CommonTransform::getWorldScale(parent).x : 1.0f);
}

std::optional<Bounds> ThemedSidebarFit::screenRectOfScale(const Ref<SceneObject>& object)
{
    const Ref<Camera> camera = object ? cameraDrawing(object) : nullptr;
    const std::optional<float> pixelsPerUnit = pixelsPerParentUnit(object);
    if (!camera || !pixelsPerUnit)
        return std::nullopt;
    const Vec3 center = camera->worldToScreenPoint(object->transform()->position());
    const Vec3 scale = object->transform()->localScale();
    // The local scale is in the parent's units: a scale of 2 at 50 pixels per unit gives a box 100
    // pixels wide. The absolute values keep a mirrored object from getting a negative size.
    return Bounds{center.withZ(0), Vec3{std::abs(scale.x), std::abs(scale.y), 0} * *pixelsPerUnit};
}

std::optional<Bounds> ThemedSidebarFit::printedOnScreen(const Ref<SceneObject>& object)
{
    const Ref<Camera> camera = object ? cameraDrawing(object) : nullptr;
    if (!camera)
        return std::nullopt;
    std::optional<Bounds> printed;
    for (const Ref<RichText>& text : object->componentsInChildren<RichText>()) {
        const Bounds letters = text->bounds();
        // An empty box is skipped, as its corners would stretch the result to a place where
        // nothing is printed.
        if (letters.size.x <= 0 || letters.size.y <= 0)
            continue;
        // The letters' box is in the text's own space, so its corners go through world space to
        // the screen. The first point starts the result and later ones grow it.
        for (const Vec3 corner : {letters.min(), letters.max()}) {
            const Vec3 point = camera->worldToScreenPoint(text->transform()->toWorld(corner)).withZ(0);
            printed ? printed->include(point) : void(printed = Bounds{point, {}});
        }
    }
    return printed;
}

// Measures the object at its home, chooses between the place beside the reels and the band above
// them, then scales it and measures again to learn how far it must move. `shown` has to measure
// the object as it stands at the moment of the call, since it runs before and after the scaling.
// `smallest` must not exceed 1, the upper limit given to std::clamp.
void ThemedSidebarFit::fitRightOfReels(const Ref<Transform>& object, Vec3 homePosition, Vec3 homeScale,
    const std::function<std::optional<Bounds>()>& shown, float gapPixels, float smallest)
{
    object->setLocalPosition(homePosition);
    object->setLocalScale(homeScale);
    const std::optional<Bounds> reels = reelsOnScreen();
    const std::optional<Bounds> hung = shown();
    const std::optional<float> pixelsPerUnit = pixelsPerParentUnit(object->sceneObject());
    if (!reels || !hung || !pixelsPerUnit || *pixelsPerUnit <= 0 || hung->size.x <= 0 || hung->size.y <= 0)
        return;
    const float left = reels->max().x + gapPixels;
    const float room = static_cast<float>(Screen::width()) - gapPixels - left;
    // With the rim ending at 800, a screen 1000 wide and a gap of 10, left is 810 and room is 180,
    // so an object 240 wide gets 0.75. A room below zero ends at `smallest`.
    const float besideScale = std::clamp(room / hung->size.x, smallest, 1.0f);
    // The band wins only where it shows the object clearly larger, so that a window near the size at which both
    // places give alike does not see it jump between them.
    constexpr float clearlyLarger = 1.15f;
    // An object that fits beside the reels at full size cannot gain from the band, so the band is
    // not looked for.
    std::optional<Bounds> band = besideScale < 1 ? bandRightOfTheTitle(gapPixels) : std::nullopt;
    // The spin panel's badge may stand in that band in its compact form: the object then takes the band at the
    // title's other side, where it cannot be read as part of the badge.
    const bool isLeftOfTheTitle = band && isBadgeIn(*band);
    if (isLeftOfTheTitle)
        band = bandLeftOfTheTitle(gapPixels);
    // The band has to hold both the width and the height. Having no band counts as scale 0, which
    // leaves the object beside the reels. Against 0.75 there, the band must give more than 0.8625
    // to win.
    const float aboveScale = band ? std::min({1.0f, band->size.x / hung->size.x, band->size.y / hung->size.y}) : 0.0f;
    const bool above = aboveScale > besideScale * clearlyLarger;
    object->setLocalScale(homeScale * (above ? aboveScale : besideScale));
    // The object may shrink about a point other than its middle, so its new box is measured rather
    // than computed.
    const std::optional<Bounds> shrunk = shown();
    if (!shrunk)
        return;
    // Above the reels it stands on the band's foot, as the title does, at the band's end by the screen's edge.
    Vec3 goal(left + room / 2, hung->max().y - shrunk->size.y / 2, 0);
    if (above) {
        const float x = isLeftOfTheTitle ? band->min().x + shrunk->size.x / 2 : band->max().x - shrunk->size.x / 2;
        goal = Vec3(x, band->min().y + shrunk->size.y / 2, 0);
    }
    // The object still stands at its home here, so the distance from its measured centre to the
    // goal, turned into parent units, is added to the home position.
    const Vec3 offset = (goal - shrunk->center) / *pixelsPerUnit;
    object->setLocalPosition(homePosition + Vec3(offset.x, offset.y, 0));
}

// Only an active badge whose ReelSideFit is compact counts. The comparisons are strict, so boxes
// that merely share an edge do not overlap.
bool ThemedSidebarFit::isBadgeIn(const Bounds& band)
{
    const Ref<SpinPanelJXT> panel = SpinPanel::jxt();
    const Ref<SceneObject> badge = panel && panel->ltlIcon ? panel->ltlIcon->sceneObject() : nullptr;
    const Ref<ReelSideFit> fit = badge ? badge->component<ReelSideFit>() : nullptr;
    if (!badge || !badge->isActive() || !fit || !fit->isCompact())
        return false;
    const std::optional<Bounds> shown = screenRectOf(badge);
    return shown && shown->min().x < band.max().x && shown->max().x > band.min().x && shown->min().y < band.max().y
        && shown->max().y > band.min().y;
}

std::optional<Bounds> ThemedSidebarFit::bandRightOfTheTitle(float gapPixels)
{
    return bandBesideTheTitle(gapPixels, true);
}

std::optional<Bounds> ThemedSidebarFit::bandLeftOfTheTitle(float gapPixels)
{
    return bandBesideTheTitle(gapPixels, false);
}

// Takes the whole width at one side of the title, then cuts it back for whatever hangs below the
// top bar. Edges that meet or cross mean that there is no band.
std::optional<Bounds> ThemedSidebarFit::bandBesideTheTitle(float gapPixels, bool isRight)
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    const Ref<OverlayTop> topBar = Overlay::instance() ? Overlay::instance()->top : nullptr;
    const std::optional<Bounds> reels = reelsOnScreen();
    const Ref<Camera> camera = topBar && topBar->bottomEdge ? cameraDrawing(topBar->sceneObject()) : nullptr;
    if (!game || !reels || !camera)
        return std::nullopt;
    const float foot = camera->worldToScreenPoint(topBar->bottomEdge->position()).y;
    const float top = foot - gapPixels;
    const float bottom = reels->max().y + gapPixels;
    // Beside the title where it shows, and past the middle in any case: the band's middle is the title's.
    const std::optional<Bounds> title = printedOnScreen(game->sceneObject()->find("Frame/Title"));
    float left = gapPixels;
    float right = static_cast<float>(Screen::width()) - gapPixels;
    // The title can only push the band further from the middle. On the right, with the reels'
    // centre at 500 and a gap of 10, a title ending at 560 puts the left edge at 570, while one
    // ending at 480 leaves it at 510.
    if (isRight)
        left = std::max(reels->center.x, title ? title->max().x : reels->center.x) + gapPixels;
    else
        right = std::min(reels->center.x, title ? title->min().x : reels->center.x) - gapPixels;
    // What the top bar hangs below its foot, such as the path's button at its right, ends the band where it stands.
    for (const Ref<Widget>& widget : topBar->sceneObject()->componentsInChildren<Widget>()) {
        const Bounds hung = WidgetExt::screenBounds(camera, widget->sceneObject(), false);
        // Widgets centred at or above the foot are part of the bar proper, and those centred at or
        // below the band's bottom hang lower than the band; neither kind limits it.
        if (hung.center.y >= foot || hung.center.y <= bottom)
            continue;
        // A widget wholly beyond the edge by the title is ignored. At a gap of 10, one that starts
        // at 900 moves the right edge to 890; one that covers the edge by the title leaves no
        // width, and so no band.
        if (isRight && hung.max().x > left)
            right = std::min(right, hung.min().x - gapPixels);
        if (!isRight && hung.min().x < right)
            left = std::max(left, hung.max().x + gapPixels);
    }
    if (top <= bottom || right <= left)
        return std::nullopt;
    return Bounds::between({left, bottom, 0}, {right, top, 0});
}

// Keeps the authored side, offset and scale, because the move into the top band overwrites all
// three and placeBesideTheReels() has to bring them back.
void ThemedSidebarFit::onCreate()
{
    anchor = component<Anchor>();
    if (anchor) {
        authoredSide = anchor->side;
        authoredOffset = anchor->pixelOffset;
    }
    authoredScale = transform()->localScale();
}

void ThemedSidebarFit::update()
{
    const Ref<SceneObject> frame = reelFrame();
    if (!anchor || !frame)
        return;
    // Measured where the anchor puts them: the goals move only when they would lie over the reels.
    placeBesideTheReels();
    const Ref<Camera> camera = cameraDrawing(sceneObject());
    const std::optional<Bounds> reels = screenRectOf(frame);
    if (!camera || !reels)
        return;
    const Bounds goals = WidgetExt::screenBounds(camera, sceneObject(), false);
    // The anchor's offset is given in the units of the parent.
    const std::optional<float> pixelsPerUnit = pixelsPerParentUnit(sceneObject());
    if (!pixelsPerUnit || *pixelsPerUnit <= 0)
        return;
    // Touching the rim's outer edge is still beside the reels.
    const float gapPixels = gap * *pixelsPerUnit;
    // With the rim ending at 800 and a gap of 10 pixels, goals that start at 792 stay beside the
    // reels and goals that start at 785 move. The screen's right edge allows no such overlap.
    if (goals.min().x >= reels->max().x - gapPixels && goals.max().x <= static_cast<float>(Screen::width()))
        return;
    placeInTheTopBand(*reels, goals, camera->worldToScreenPoint(transform()->position()), *pixelsPerUnit);
}

// Undoes placeInTheTopBand() in full, so that update() judges the same placement each time;
// measuring the goals in the band instead would make them flip between the two places. The refresh
// comes last, once side, offset and scale are set.
void ThemedSidebarFit::placeBesideTheReels()
{
    inTopBand = false;
    scale = 1;
    anchor->side = authoredSide;
    anchor->pixelOffset = authoredOffset;
    transform()->setLocalScale(authoredScale);
    anchor->refresh();
}

void ThemedSidebarFit::placeInTheTopBand(const Bounds& reels, const Bounds& goals, Vec3 ownPoint, float pixelsPerUnit)
{
    const float gapPixels = gap * pixelsPerUnit;
    const float screenWidth = static_cast<float>(Screen::width());
    const float screenHeight = static_cast<float>(Screen::height());
    // On a screen 1000 high at one pixel per unit, a bar of 150 and a gap of 10 put the band's top
    // at 840. A rim ending at 700 leaves a height of 130, so goals 260 high get scale 0.5. The
    // floor of 1 on the height keeps that scale above zero, and those on the goals' size keep the
    // divisions off zero.
    const float bandTop = screenHeight - topBarHeight * pixelsPerUnit - gapPixels;
    const float bandHeight = std::max(bandTop - (reels.max().y + gapPixels), 1.0f);
    scale = std::min({1.0f, bandHeight / std::max(goals.size.y, 1.0f),
        (screenWidth - 2 * gapPixels) / std::max(goals.size.x, 1.0f)});

    // The object's own point keeps its place within its goals, which shrink about it.
    const float fromRight = (goals.max().x - ownPoint.x) * scale;
    const float fromTop = (goals.max().y - ownPoint.y) * scale;
    inTopBand = true;
    transform()->setLocalScale(authoredScale * scale);
    anchor->side = Pivot::TopRight;
    // The offset runs from the top right corner, so both parts point inwards as negatives; the
    // example gives 840 - 1000 - 65 = -225 for y.
    anchor->pixelOffset = {
        (-gapPixels - fromRight) / pixelsPerUnit, (bandTop - screenHeight - fromTop) / pixelsPerUnit};
    anchor->refresh();
}

} // namespace casino
