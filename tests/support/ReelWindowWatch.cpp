#include "tests/support/ReelWindowWatch.h"

#include "features/campaigns/LeftOfReelsFit.h"
#include "features/campaigns/ReelSideFit.h"
#include "features/campaigns/RightOfReelsFit.h"
#include "features/campaigns/ThemedSidebarFit.h"
#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/RichText.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/Widget.h"
#include "slots/data/ReelSetData.h"
#include "slots/display/OutcomeDisplayController.h"
#include "slots/display/outlines/ClusterScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace casino {

namespace {

/// The layers of the reels, of the reels in front of them, and those that a bonus lays over the reels on.
constexpr int REEL_LAYERS[] = {19, 21, 23, 25, 27};

/// A picture may pass the rim by this share of the window's height, or of its own size, as a symbol that swells as it
/// wins does.
constexpr float SLACK = 0.05f;
constexpr float OWN_SLACK = 0.1f;

/// Looks running in which what stood on the reels must be seen past them: a third of a second, as long as an effect
/// takes to slide off the screen.
constexpr int LOOKS_TO_LEAVE = 2;

bool isOnReelLayer(const SceneObject& object)
{
    return std::ranges::find(REEL_LAYERS, object.layer()) != std::end(REEL_LAYERS);
}

/// Whether a fit of the layout places the object, or one above it, beside the reels.
bool isPlacedBesideTheReels(const Ref<SceneObject>& object)
{
    for (Ref<Transform> at = object->transform(); at; at = at->parent()) {
        const Ref<SceneObject> above = at->sceneObject();
        if (above->component<RightOfReelsFit>() || above->component<LeftOfReelsFit>() || above->component<ReelSideFit>()
            || above->component<ThemedSidebarFit>())
            return true;
    }
    return false;
}

} // namespace

bool ReelWindowWatch::isUnderOneOf(const Ref<SceneObject>& object, const List<std::string>& names)
{
    for (Ref<Transform> at = object->transform(); at; at = at->parent()) {
        if (names.contains(at->sceneObject()->name()))
            return true;
    }
    return false;
}

bool ReelWindowWatch::hasStoodWithin(const Ref<SceneObject>& object) const
{
    const auto seen = standsWithin.find(object.get());
    return seen != standsWithin.end() && seen->second == object;
}

void ReelWindowWatch::lookAtWinBoxes(const Ref<ReelGame>& game)
{
    const Ref<OutcomeDisplayController> display = game->outcomeDisplayController;
    // While the reels move, or where each cell is a reel of its own, the cells are not where the rows say.
    if (!display || display->getNumClusterWins() == 0 || !game->engine || !game->engine->isStopped()
        || game->engine->reelSetData()->isIndependentReels)
        return;
    const auto reels = game->engine->getReelArray();
    for (const auto& [outcome, cluster] : display->getClusterDisplayDictionary()) {
        const Ref<ClusterScript> outline = cluster.clusterScript;
        if (!outline || !outline->isShowing || outline->alpha() < 0.5f)
            continue;
        for (const auto& [reel, heights] : cluster.reelSymbols) {
            if (!reels.hasIndex(reel))
                continue;
            const Shared<SlotReel>& shown = reels[reel];
            for (int box = 0; box < heights.count(); ++box) {
                // A box over several cells frames a tall symbol, which stands where its own cells say.
                if (heights[box] != 1)
                    continue;
                // A box may stand a little off a symbol, never by a quarter of the cell that the symbol fills. The
                // nearest symbol of the reel is the one it frames, as the reel's list of its symbols may run ahead of
                // where they stand; a box with none within a cell frames one that a cascade has cleared away.
                const Vec3 framed = outline->getReelCenterPosition(reels, reel, box, -1);
                const float cell = game->symbolVerticalSpacingWorld * outline->getReelCellScale(reels, reel, box, -1);
                std::optional<Vec3> nearest;
                for (const Shared<SlotSymbol>& symbol : shown->visibleSymbols) {
                    const Ref<SymbolAnimator> animator = symbol ? symbol->animator() : nullptr;
                    const Vec3 at = animator ? animator->transform()->position() : framed;
                    if (animator && (!nearest || (at - framed).xy().length() < (*nearest - framed).xy().length()))
                        nearest = at;
                }
                const Vec2 off = nearest ? (*nearest - framed).xy() : Vec2{};
                if (nearest && (std::abs(off.x) > cell / 4 || std::abs(off.y) > cell / 4) && off.length() < cell)
                    note(formatText("{0} reel {1} box {2}", outline->sceneObject()->path(), reel, box),
                        formatText("frames ({0}, {1}) where the nearest symbol stands at ({2}, {3})", framed.x,
                            framed.y, nearest->x, nearest->y));
            }
        }
    }
}

void ReelWindowWatch::lookAtScreen()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    if (!game || !game->sceneObject()->isActive())
        return;
    lookAtWinBoxes(game);
    const Ref<SceneObject> root = game->sceneObject();
    const std::optional<Bounds> rim = ThemedSidebarFit::screenRectOf(root->find("Frame/Rim"));
    if (!rim || rim->size.x < 1)
        return;
    // The window: the rim, and the reels that the cabinet stands in front of the reels or beside them.
    List<Bounds> window = {*rim};
    if (const Ref<SceneObject> layers = root->find("Layers")) {
        for (const Ref<Widget>& strip : layers->componentsInChildren<Widget>()) {
            if (const Ref<Camera> camera = cameraDrawing(*strip->sceneObject()))
                if (const std::optional<Bounds> shown = onScreen(*camera, worldRectOf(*strip)))
                    window.push_back(*shown);
        }
    }
    // What stands over the reels, its middle within the window, stays within it; what the layout hangs around the
    // reels, its middle outside, is the layout's own.
    const auto isOverTheReels = [&](const Bounds& drawn) {
        return std::ranges::any_of(window, [&](const Bounds& part) { return part.contains(drawn.center); });
    };
    const auto isInside = [&](const Bounds& drawn) {
        const float slackX = std::max(rim->size.y * SLACK, drawn.size.x * OWN_SLACK);
        const float slackY = std::max(rim->size.y * SLACK, drawn.size.y * OWN_SLACK);
        return std::ranges::any_of(window, [&](const Bounds& part) {
            return drawn.min().x >= part.min().x - slackX && drawn.max().x <= part.max().x + slackX
                && drawn.min().y >= part.min().y - slackY && drawn.max().y <= part.max().y + slackY;
        });
    };
    const auto judge = [&](const Ref<SceneObject>& object, float alpha, const Bounds& world) {
        if (alpha <= 0.02f || !isOnReelLayer(*object) || panelAlpha(object) <= 0.02f)
            return;
        const Ref<Camera> camera = cameraDrawing(*object);
        const std::optional<Bounds> drawn = camera ? onScreen(*camera, world) : std::nullopt;
        if (!drawn || isPlacedBesideTheReels(object) || isUnderOneOf(object, laidAcrossTheRim))
            return;
        if (isOverTheReels(*drawn) && isInside(*drawn)) {
            standsWithin[object.get()] = object;
            return;
        }
        // A shade of the whole screen, as behind a pick over the reels, covers the rest alike.
        if (drawn->size.x >= static_cast<float>(Screen::width()) - 1
            && drawn->size.y >= static_cast<float>(Screen::height()) - 1)
            return;
        const std::string where =
            formatText("from ({0}, {1}) to ({2}, {3}), outside the reel window from ({4}, {5}) to ({6}, {7})",
                std::lround(drawn->min().x), std::lround(drawn->min().y), std::lround(drawn->max().x),
                std::lround(drawn->max().y), std::lround(rim->min().x), std::lround(rim->min().y),
                std::lround(rim->max().x), std::lround(rim->max().y));
        if (isOverTheReels(*drawn))
            note(object->path(), "is drawn " + where);
        // What stood on the reels and then goes past their edge, as an effect that slides off a cell over the bar, is
        // no part of the layout around them, however far its middle has gone. It may pass quickly, off the screen.
        else if (hasStoodWithin(object) && !isUnderOneOf(object, flownOff))
            note(object->path(), "has left the reels: it is drawn " + where, LOOKS_TO_LEAVE);
    };
    for (const Ref<Widget>& widget : root->componentsInChildren<Widget>()) {
        if (widget->isEnabled() && !isSoftLight(*widget))
            judge(widget->sceneObject(), widget->alpha(), worldRectOf(*widget));
    }
    for (const Ref<RichText>& text : root->componentsInChildren<RichText>()) {
        if (text->isEnabled() && !text->text().empty())
            judge(text->sceneObject(), text->alpha(),
                inWorld(*text->transform(), Rect::between(text->bounds().min().xy(), text->bounds().max().xy())));
    }
    for (const Ref<MeshRenderer>& mesh : root->componentsInChildren<MeshRenderer>()) {
        if (mesh->isEnabled())
            judge(mesh->sceneObject(), 1, mesh->bounds());
    }
}

} // namespace casino
