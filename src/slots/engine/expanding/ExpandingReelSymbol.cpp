/*
 * Draws a symbol grown over a block of cells as one textured quad with a frame of sprites. init()
 * indexes the configurations by size and finds the camera, so it has to come before setSize(),
 * which picks a configuration, works out the block's rectangle and rebuilds the mesh and sprites.
 * currentData and currentSize carry that choice to the rebuilding steps. Enabling and disabling
 * the component shows and hides the background and the panel.
 */
#include "slots/engine/expanding/ExpandingReelSymbol.h"

#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "slots/engine/SlotEngine.h"
#include "slots/games/ReelGame.h"
#include "ui/WidgetExt.h"

namespace casino {

namespace {

// Indices into the order of cornersOf(): two triangles that share the edge between corners 1 and
// 2. A change to either order has to be made in both.
const List<int> backgroundTriangles{0, 2, 1, 2, 3, 1};

/// The defaults serve a symbol that is shown without a machine.
struct CellMetrics {
    Vec2 box{1.8f, 1.8f};
    Vec2 padding;
    float gap = 0;
    Vec2 step{0.04f, 0.08f};
    int rows = 3;
    int reels = 5;
};

// Reads the roots of reels 0 and 1 and the visible symbols of the first reel, so the game needs
// two reels that are already built. The first reel's row count stands for all reels.
CellMetrics metricsOf(ReelGame& game)
{
    const auto rootX = [&](int reel) { return game.getReelRootsAt(reel)->transform()->position().x; };
    const SlotEngine::Reels reels = game.engine->getReelArray();
    return {
        .box = game.payBoxSize,
        .padding = game.reelBoxPadding,
        .gap = game.spaceBetweenReels,
        .step = {rootX(1) - rootX(0), game.getSymbolVerticalSpacingAt(0, 0) - game.payBoxSize.y},
        .rows = reels.front()->visibleSymbols.count(),
        .reels = reels.count(),
    };
}

List<Vec2> cornersOf(Rect area)
{
    return {
        {area.xMin(), area.yMin()}, {area.xMax(), area.yMin()}, {area.xMin(), area.yMax()}, {area.xMax(), area.yMax()}};
}

} // namespace

REGISTER_COMPONENT(ExpandingReelSymbol, ExpandingReelSymbolBase);

void ExpandingReelSymbol::AnchorData::describe(Description<AnchorData>& type)
{
    type.field("item", &AnchorData::item).field("anchor", &AnchorData::anchor);
}

void ExpandingReelSymbol::SizingData::describe(Description<SizingData>& type)
{
    type.field("sprite", &SizingData::sprite)
        .field("scale", &SizingData::scale)
        .field("pixelPerfectWidth", &SizingData::pixelPerfectWidth)
        .field("pixelPerfectHeight", &SizingData::pixelPerfectHeight)
        .field("isVertical", &SizingData::isVertical);
}

void ExpandingReelSymbol::SpriteSwapData::describe(Description<SpriteSwapData>& type)
{
    type.field("sprite", &SpriteSwapData::sprite)
        .field("spriteName", &SpriteSwapData::spriteName)
        .field("makePixelPerfect", &SpriteSwapData::makePixelPerfect);
}

void ExpandingReelSymbol::ScaleData::describe(Description<ScaleData>& type)
{
    type.field("transforms", &ScaleData::transforms).field("scale", &ScaleData::scale);
}

void ExpandingReelSymbol::ConfigurationData::describe(Description<ConfigurationData>& type)
{
    type.field("cellsWide", &ConfigurationData::cellsWide)
        .field("cellsHigh", &ConfigurationData::cellsHigh)
        .field("backgroundUV", &ConfigurationData::backgroundUV)
        .field("sizes", &ConfigurationData::sizes)
        .field("scales", &ConfigurationData::scales)
        .field("spriteSwaps", &ConfigurationData::spriteSwaps);
}

// currentData and currentSize stay out of the description, since setSize() derives them.
void ExpandingReelSymbol::describe(Description<ExpandingReelSymbol>& type)
{
    type.field("backgroundFilter", &ExpandingReelSymbol::backgroundFilter)
        .field("anchoredPieces", &ExpandingReelSymbol::anchoredPieces)
        .field("widgets", &ExpandingReelSymbol::widgets)
        .field("symbolData", &ExpandingReelSymbol::symbolData);
}

void ExpandingReelSymbol::init()
{
    framePanel = component<Panel>();
    for (const auto& entry : symbolData)
        symbolDataLookup.set(sizeOf(entry->cellsWide, entry->cellsHigh).sizeKey, entry);

    for (const Ref<Camera>& camera : Camera::all()) {
        // The first camera on this object's layer wins; resize() projects through it.
        if (!renderCam && camera->sceneObject()->layer() == sceneObject()->layer())
            renderCam = camera;
    }
    showParts(false);
    ExpandingReelSymbolBase::init();
}

void ExpandingReelSymbol::onEnable()
{
    ExpandingReelSymbolBase::onEnable();
    showParts(true);
}

void ExpandingReelSymbol::onDisable()
{
    ExpandingReelSymbolBase::onDisable();
    showParts(false);
}

void ExpandingReelSymbol::showParts(bool show)
{
    if (backgroundFilter)
        backgroundFilter->setEnabled(show);
    if (framePanel)
        framePanel->setEnabled(show);
}

// The sound plays before the lookup, so it is heard for an unknown size as well. Such a size is
// reported and leaves the former picture as it was.
void ExpandingReelSymbol::setSize(const Ref<ReelGame>& reelGame, int cellsWide, int cellsHigh)
{
    playExpandingSymbolSound(cellsWide, reelGame && reelGame->isFreeSpinGame());
    const auto entry = symbolDataLookup.valueOr(sizeOf(cellsWide, cellsHigh).sizeKey);
    if (!entry) {
        reportUnknownSize(cellsWide, cellsHigh);
        return;
    }

    // The new configuration may not list the parts that the old one scaled, and those would keep
    // their old scale without this reset.
    for (const ScaleData& scaling : currentData ? currentData->scales : List<ScaleData>()) {
        for (const Ref<Transform>& part : scaling.transforms)
            part->setLocalScale(Vec3::one());
    }
    currentSize = frameFor(reelGame, cellsWide, cellsHigh);
    currentData = entry;
    rebuild();
}

Rect ExpandingReelSymbol::frameFor(const Ref<ReelGame>& reelGame, int cellsWide, int cellsHigh) const
{
    const CellMetrics cells = reelGame ? metricsOf(*reelGame) : CellMetrics();
    const Vec2 count{static_cast<float>(cellsWide), static_cast<float>(cellsHigh)};
    // Padding counts on both sides, and gaps lie only between reels. With a box of 1.8, padding of
    // 0.1 and a gap of 0.05, a block of 3x2 cells is 5.4 + 0.2 + 0.1 = 5.7 wide and 3.6 + 0.2 =
    // 3.8 high.
    const Vec2 size = cells.box * count + 2 * cells.padding + Vec2{cells.gap * (count.x - 1), 0};

    Vec2 center = transform()->position().xy() + cells.step * (count - Vec2::one());
    if (cellsHigh >= cells.rows)
        center.x += 2 * cells.step.x;
    if (cellsWide >= cells.reels)
        center.y += 2 * cells.step.y;
    return Rect::between(center - size / 2, center + size / 2);
}

// The order matters. Sprites are swapped first because resize() reads their natural size. The
// configuration's own sizes follow the shared widgets and win for a sprite in both lists, and the
// scales come last because resize() writes local scales too.
void ExpandingReelSymbol::rebuild()
{
    rebuildBackground();

    for (const SpriteSwapData& swap : currentData->spriteSwaps) {
        swap.sprite->setSpriteName(swap.spriteName);
        if (swap.makePixelPerfect)
            swap.sprite->makePixelPerfect();
    }
    for (const AnchorData& piece : anchoredPieces) {
        const Vec2 offset = pointOf(rectAround(Pivot::Center, currentSize.size()), piece.anchor);
        // Moves the piece in the plane only; its own depth is kept.
        piece.item->setPosition(Vec3::from(transform()->position().xy() + offset, piece.item->position().z));
    }
    for (const SizingData& sizing : widgets)
        resize(sizing);
    for (const SizingData& sizing : currentData->sizes)
        resize(sizing);
    for (const ScaleData& scaling : currentData->scales) {
        for (const Ref<Transform>& part : scaling.transforms)
            part->setLocalScale(scaling.scale);
    }
}

// The mesh is used again for each size, so it is emptied first. Vertices lie around the origin,
// and the texture coordinates follow the same corner order, which pairs each vertex with its own.
void ExpandingReelSymbol::rebuildBackground()
{
    const Shared<Mesh> mesh = backgroundFilter->mesh();
    mesh->clear();
    for (const Vec2 corner : cornersOf(rectAround(Pivot::Center, currentSize.size())))
        mesh->vertices.push_back(Vec3::from(corner));
    mesh->uvs = cornersOf(currentData->backgroundUV);
    mesh->setTriangles(backgroundTriangles);
    mesh->recalculateBounds();
}

void ExpandingReelSymbol::resize(const SizingData& sizing) const
{
    const auto onScreen = [&](Vec2 corner) {
        const Vec3 point = Vec3::from(corner - currentSize.size() / 2, transform()->position().z);
        const Vector2int pixels = WidgetExt::screenPositionOfWorld(renderCam, point);
        return Vec2{static_cast<float>(pixels.x), static_cast<float>(pixels.y)} / WidgetExt::pixelFactor();
    };
    Vec2 size = onScreen({currentSize.xMax(), currentSize.yMax()}) - onScreen({currentSize.xMin(), currentSize.yMin()});
    // Swapped before scaling, so scale.x acts on the frame's height: a frame of 400x200 with a
    // scale of 0.5 by 1 becomes 200x400 and then 100x400.
    if (sizing.isVertical)
        std::swap(size.x, size.y);
    size = size * sizing.scale.xy();

    const Vec2 natural = sizing.sprite->naturalSize();
    // A filled sprite shows its length by its fill: 300 over a natural width of 400 gives 0.75,
    // and the height and pixel-perfect flags play no part. Other sprites carry their size in the
    // local scale.
    if (sizing.sprite->type() == Sprite::Type::Filled)
        sizing.sprite->setFillAmount(size.x / natural.x);
    else
        sizing.sprite->transform()->setLocalScale(
            {sizing.pixelPerfectWidth ? natural.x : size.x, sizing.pixelPerfectHeight ? natural.y : size.y, 0});
}

// Built from the list and not from the lookup, so it does not depend on init().
List<ExpandingReelSymbolBase::SupportedSize> ExpandingReelSymbol::getSupportedSizeList() const
{
    List<SupportedSize> sizes;
    for (const auto& entry : symbolData)
        sizes.push_back(sizeOf(entry->cellsWide, entry->cellsHigh));
    return sizes;
}

void ExpandingReelSymbol::setSymbolAlpha(float alpha)
{
    backgroundFilter->material()->setColor(alpha == 0 ? Color::clear() : Color{1, 1, 1, alpha});
    if (framePanel)
        framePanel->setAlpha(alpha);
}

} // namespace casino
