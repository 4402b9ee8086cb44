#include "tests/support/SymbolOverlapWatch.h"

#include "platform/base/Format.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawList.h"
#include "platform/scene/SceneObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"
#include "slots/games/SlotBaseGame.h"
#include "tests/support/GameTest.h"

#include <algorithm>

namespace casino {

namespace {

/// Two pictures stand one over the other where they share this much of the smaller one: a symbol that swells as it
/// wins still keeps clear of its neighbour's by more.
constexpr float SHARED_SHARE = 0.25f;

float areaOf(const Bounds& box)
{
    return std::max(box.size.x, 0.0f) * std::max(box.size.y, 0.0f);
}

float sharedArea(const Bounds& a, const Bounds& b)
{
    const float across = std::min(a.max().x, b.max().x) - std::max(a.min().x, b.min().x);
    const float up = std::min(a.max().y, b.max().y) - std::max(a.min().y, b.min().y);
    return across > 0 && up > 0 ? across * up : 0;
}

struct Shown {
    std::string place;
    std::string name;
    Bounds picture;
};

} // namespace

std::optional<Bounds> SymbolOverlapWatch::pictureOf(const SlotSymbol& symbol)
{
    // A part of a large symbol has no picture of its own: the symbol that it is part of draws it over them all.
    const Ref<SymbolAnimator> animator =
        symbol.name.empty() || SlotSymbol::isBlankSymbolFromName(symbol.name) ? nullptr : symbol.animator();
    if (!animator)
        return std::nullopt;
    const Ref<SceneObject> root = animator->sceneObject();
    if (!root->isActive() || panelAlpha(root) <= 0.02f)
        return std::nullopt;
    // The kit's symbols paint their picture as their icon; another symbol is all that it draws, less its lights.
    const Ref<SceneObject> icon = root->find("Art/Icon");
    std::optional<Bounds> drawn;
    for (const Ref<Widget>& widget : (icon ? icon : root)->componentsInChildren<Widget>()) {
        if (!widget->isEnabled() || widget->alpha() <= 0.02f || isSoftLight(*widget))
            continue;
        // A reel that masks its cells cuts off what passes their edge, as a buffer symbol waiting above them.
        Bounds world = worldRectOf(*widget);
        if (const Ref<Panel> panel = widget->panel()) {
            DrawStyle style;
            panel->applyTo(style);
            if (style.clip) {
                const Vec3 low{std::max(world.min().x, style.clip->xMin()), std::max(world.min().y, style.clip->yMin()),
                    world.center.z};
                const Vec3 high{std::min(world.max().x, style.clip->xMax()),
                    std::min(world.max().y, style.clip->yMax()), world.center.z};
                if (high.x <= low.x || high.y <= low.y)
                    continue;
                world = Bounds::between(low, high);
            }
        }
        const Ref<Camera> camera = cameraDrawing(*widget->sceneObject());
        const std::optional<Bounds> shown = camera ? onScreen(*camera, world) : std::nullopt;
        if (!shown)
            continue;
        if (!drawn)
            drawn = shown;
        drawn->include(shown->min());
        drawn->include(shown->max());
    }
    return drawn;
}

void SymbolOverlapWatch::lookAtScreen()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    if (!game || !game->sceneObject()->isActive() || !game->engine || !game->engine->isStopped())
        return;
    // The base game rests once it waits for the next spin: a feature may still carry its symbols about after its
    // reels have stopped, as Reef Squall's whirlwind does before they land again.
    if (game == SlotBaseGame::instance() && !GameTest::isMachineIdle())
        return;
    // The reels in front of others stand on backings of their own, which hide what lies behind them.
    List<std::pair<int, Bounds>> backings;
    for (const Shared<SlotReel>& reel : game->engine->getAllSlotReels()) {
        const Ref<SceneObject> root = reel ? reel->getReelSceneObject() : nullptr;
        const Ref<SceneObject> backing = root ? root->find("Backing") : nullptr;
        if (!backing || !backing->isActive())
            continue;
        for (const Ref<Widget>& widget : backing->componentsInChildren<Widget>()) {
            const Ref<Camera> camera = cameraDrawing(*widget->sceneObject());
            if (const std::optional<Bounds> drawn =
                    camera && widget->alpha() > 0.9f ? onScreen(*camera, worldRectOf(*widget)) : std::nullopt)
                backings.push_back({reel->layer, *drawn});
        }
    }
    const auto isBehindABacking = [&](int layer, const Bounds& picture) {
        return std::ranges::any_of(backings,
            [&](const auto& backing) { return backing.first > layer && backing.second.contains(picture.center); });
    };
    List<Shown> shown;
    for (const Shared<SlotReel>& reel : game->engine->getAllSlotReels()) {
        if (!reel)
            continue;
        // The buffers above and below the cells too: one that shows over a cell is as much in the player's way.
        for (int place = 0; place < reel->symbolList.count(); ++place) {
            const Shared<SlotSymbol>& symbol = reel->symbolList[place];
            const std::optional<Bounds> picture = symbol ? pictureOf(*symbol) : std::nullopt;
            if (picture && !isBehindABacking(reel->layer, *picture))
                shown.push_back({formatText("layer {0} reel {1} place {2}", reel->layer, reel->reelID, place),
                    symbol->name, *picture});
        }
    }
    for (int i = 0; i < shown.count(); ++i) {
        for (int j = i + 1; j < shown.count(); ++j) {
            const Shown& one = shown[i];
            const Shown& other = shown[j];
            const float smaller = std::min(areaOf(one.picture), areaOf(other.picture));
            if (smaller > 0 && sharedArea(one.picture, other.picture) > smaller * SHARED_SHARE)
                note(one.place + " and " + other.place,
                    formatText("show {0} and {1} one over the other at rest", one.name, other.name));
        }
    }
}

} // namespace casino
