#include "tests/support/OverTheReelsWatch.h"

#include "dialogs/Dialog.h"
#include "platform/base/Format.h"
#include "platform/input/TouchArea.h"
#include "platform/render/Camera.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Transform.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiCamera.h"
#include "slots/display/outlines/OutcomeDisplayScript.h"
#include "slots/engine/SlotEngine.h"
#include "slots/engine/reels/SlotReel.h"
#include "slots/engine/symbols/SlotSymbol.h"
#include "slots/engine/symbols/SymbolAnimator.h"
#include "slots/games/ReelGame.h"
#include "tests/support/GameTest.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

namespace casino {

namespace {

/// A piece lies over a cell where it covers this share of it; it covers the cell in part, as a caption laid across the
/// bottom row does, where it covers less than the second share. A banner that the machine lays over a whole cell, as
/// a wild's over its reel, hides the symbol on purpose.
constexpr float TOUCHES_A_CELL = 0.05f;
constexpr float COVERS_A_CELL = 0.6f;
/// A piece lies over the frame where this share of it stands on the rim's band, between the rim's outer edge and the
/// window that the cells fill: a badge or a bar laid on the frame, where one beside the reels only touches its edge.
constexpr float ON_THE_FRAME = 0.15f;

/// The kit's pieces that a layout lays out: a ribbon, a panel, a card, an inset and a button.
bool isPiece(const Sprite& sprite)
{
    const std::string& name = sprite.spriteName();
    return name.starts_with("art/ribbon") || name.starts_with("art/panel") || name.starts_with("art/card")
        || name.starts_with("art/inset") || name.starts_with("art/button");
}

/// Where a picture falls in the order of drawing: by its camera's depth, then from far to near, then by its own depth.
std::tuple<float, float, int> drawingPlace(const Camera& camera, const Vec3& at, int depth)
{
    return {camera.depth, -camera.worldToView().transformPoint(at).z, depth};
}

/// A twinkle is a glint of light that comes and goes, over the reels or beside them, and hides nothing while it does;
/// one that stands at one place in one light, as a reel's spark left behind when the reel stopped, is a picture there.
bool isTwinkle(const Sprite& sprite)
{
    return sprite.spriteName().starts_with("art/twinkle") || sprite.spriteName().starts_with("art/sparkle");
}

/// What a machine's layout lays across the rim of its reels on purpose, by the objects' names: the marsh rat of pb01
/// runs along their foot, com05's catapult stands at their corner, farrowyn01's bomber flies over their top, ted01's
/// fender bender drops onto its block from above them, viking01's tug of war pulls its ship and its boar along the
/// foot of the frame, calvenne01's pulleys, a rope along the top of the frame with a wheel over each column, turn
/// as they haul its front reels along the cabinet, and grandma01's sleighs land on the cells that they turn wild and
/// stand there a moment with their reindeer before they go.
const std::map<std::string, List<std::string>> LAID_ACROSS_THE_RIM = {{"calvenne01", {"Pulleys"}},
    {"com05", {"Catapult"}}, {"farrowyn01", {"Bomber"}}, {"grandma01", {"Sleigh(Clone)"}}, {"pb01", {"Marsh Rat"}},
    {"ted01", {"carObj(Clone)"}}, {"viking01", {"Tug"}}};

float sharedArea(const Bounds& a, const Bounds& b)
{
    const float across = std::min(a.max().x, b.max().x) - std::max(a.min().x, b.min().x);
    const float up = std::min(a.max().y, b.max().y) - std::max(a.min().y, b.min().y);
    return across > 0 && up > 0 ? across * up : 0;
}

} // namespace

List<std::string> OverTheReelsWatch::laidAcrossTheRimOf(const std::string& key)
{
    return LAID_ACROSS_THE_RIM.contains(key) ? LAID_ACROSS_THE_RIM.at(key) : List<std::string>{};
}

bool OverTheReelsWatch::isTheReelsOwn(const Ref<SceneObject>& object, const Ref<SceneObject>& game) const
{
    for (Ref<Transform> at = object->transform(); at; at = at->parent()) {
        const Ref<SceneObject> above = at->sceneObject();
        if (laidAcrossTheRim.contains(above->name()) || above->component<SymbolAnimator>()
            || above->component<OutcomeDisplayScript>())
            return true;
        // The cabinet: its frame, its reels and the reels in front of them.
        const Ref<Transform> parent = at->parent();
        if (parent && parent->sceneObject() == game
            && (above->name() == "Frame" || above->name() == "Reels" || above->name() == "Layers"))
            return true;
    }
    return false;
}

List<Ref<SceneObject>> OverTheReelsWatch::picksOver(const Bounds& window, const Ref<SceneObject>& game) const
{
    List<Ref<SceneObject>> picks;
    for (const Ref<SceneObject>& top : Scenes::roots()) {
        if (!top->isActive() || top->layer() == SceneObject::hiddenLayer)
            continue;
        for (const Ref<TouchArea>& area : top->componentsInChildren<TouchArea>()) {
            const Ref<SceneObject> object = area->sceneObject();
            if (object->layer() == SceneObject::hiddenLayer || isTheReelsOwn(object, game))
                continue;
            const Ref<Camera> camera = UiCamera::cameraShowing(*object);
            const Vec3 middle = camera ? camera->worldToScreenPoint(area->worldCenter()) : Vec3{};
            if (camera && window.contains(Vec3{middle.x, middle.y, 0}))
                picks.push_back(object);
        }
    }
    return picks;
}

void OverTheReelsWatch::lookAtScreen()
{
    const Ref<ReelGame> game = ReelGame::activeGame();
    if (!game || !game->sceneObject()->isActive() || Dialog::isShowing())
        return;
    // Free spins play on by themselves, and rest between two spins for less than a second, often far less: a piece
    // left over their reels is judged over the rests of the whole run, as long as it stands at each.
    const bool isFreeSpins = game->isFreeSpinGame() || (game->playFreespinsInBasegame && game->hasFreespinGameStarted);
    if (isFreeSpins && !isWatchingFreeSpins)
        return;
    if (isFreeSpins && (!game->engine || !game->engine->isStopped())) {
        if (!std::exchange(isSpinning, true))
            standingThroughTheSpin.clear();
        if (lastWindow)
            standingThroughTheSpin.append(picksOver(*lastWindow, game->sceneObject()));
        isPickUnderWay = false;
        holdWhatStandsStill();
        return;
    }
    isSpinning = false;
    // Once the run has no spin left to play, what it lays over the reels is its ending, as its summary is.
    if (isFreeSpins && !game->hasFreespinsSpinsRemaining() && !game->hasReevaluationSpinsRemaining())
        return;
    if (!isFreeSpins && !GameTest::isMachineIdle())
        return;
    const Ref<SceneObject> root = game->sceneObject();
    // The cells as the reels stand them, each as tall as the reels' spacing and as wide, about its symbol, and where
    // the symbols are drawn: a picture drawn before them, as a backing behind a reel, lies under them.
    List<Bounds> cells;
    std::optional<std::tuple<float, float, int>> symbolsPlace;
    const float half = game->symbolVerticalSpacingWorld / 2;
    for (const Shared<SlotReel>& reel : game->engine->getAllSlotReels()) {
        for (const Shared<SlotSymbol>& symbol : reel ? reel->visibleSymbols : List<Shared<SlotSymbol>>{}) {
            const Ref<SymbolAnimator> animator = symbol ? symbol->animator() : nullptr;
            const Ref<Camera> camera = animator ? cameraDrawing(*animator->sceneObject()) : nullptr;
            if (!camera)
                continue;
            const Vec3 at = animator->transform()->position();
            if (const std::optional<Bounds> cell =
                    onScreen(*camera, Bounds::between(at - Vec3{half, half, 0}, at + Vec3{half, half, 0})))
                cells.push_back(*cell);
            // A symbol drawn as a mesh is placed by where it stands.
            std::tuple<float, float, int> place = drawingPlace(*camera, at, 0);
            bool isWidget = false;
            for (const Ref<Widget>& drawn : animator->sceneObject()->componentsInChildren<Widget>()) {
                if (!drawn->isEnabled())
                    continue;
                const auto widgetPlace = drawingPlace(*camera, drawn->transform()->position(), drawn->depth);
                place = isWidget ? std::min(place, widgetPlace) : widgetPlace;
                isWidget = true;
            }
            if (!symbolsPlace || place < *symbolsPlace)
                symbolsPlace = place;
        }
    }
    if (cells.empty())
        return;
    // The rim round the reels, and the window inside it that the cells fill.
    std::optional<Bounds> rim;
    if (const Ref<SceneObject> rimObject = root->find("Frame/Rim")) {
        if (const Ref<Sprite> sprite = rimObject->component<Sprite>()) {
            if (const Ref<Camera> camera = cameraDrawing(*rimObject))
                rim = onScreen(*camera, worldRectOf(*sprite));
        }
    }
    Bounds window = cells.front();
    for (const Bounds& cell : cells)
        window.include(cell);
    lastWindow = window;
    // A board that free spins lay over their reels once they stop, for the player to pick from, stands there on
    // purpose while it waits for the tap and shows what the picks hold, until the reels spin again: what of it stood
    // through that spin is left behind, and judged as any piece. The board is told by its picks, the areas that take
    // the player's tap, switched on or not.
    if (isFreeSpins && !isPickUnderWay) {
        isPickUnderWay = std::ranges::any_of(picksOver(window, root),
            [&](const Ref<SceneObject>& pick) { return !standingThroughTheSpin.contains(pick); });
    }
    if (isFreeSpins && isPickUnderWay) {
        holdWhatStandsStill();
        return;
    }
    // A shade or a backdrop that reaches past the rim's corners lies over everything alike.
    const auto isOverTheFrame = [&](const Bounds& drawn) {
        if (!rim || drawn.contains(rim->min()) || drawn.contains(rim->max()))
            return false;
        const float onTheBand = sharedArea(drawn, *rim) - sharedArea(drawn, window);
        return onTheBand > drawn.size.x * drawn.size.y * ON_THE_FRAME;
    };
    std::map<std::string, Judged> judgedNow;
    const auto judge = [&](const Ref<SceneObject>& object, const Sighting& sighting, const std::string& what) {
        if (panelAlpha(object) <= 0.02f || isTheReelsOwn(object, root))
            return;
        const std::optional<Judged> seen = lookAgain(object, sighting);
        if (!seen)
            return;
        const Bounds& drawn = seen->drawn;
        std::string fault;
        for (const Bounds& cell : cells) {
            const float cellArea = cell.size.x * cell.size.y;
            const float covered = sharedArea(drawn, cell);
            // A shade of the whole screen, or a backdrop behind the cabinet, covers every cell alike.
            if (covered <= cellArea * TOUCHES_A_CELL || covered >= cellArea * COVERS_A_CELL)
                continue;
            fault = formatText(
                "{0} lies over part of a cell from ({1}, {2}) to ({3}, {4}): it is drawn from ({5}, {6}) to ({7}, {8})",
                what, std::lround(cell.min().x), std::lround(cell.min().y), std::lround(cell.max().x),
                std::lround(cell.max().y), std::lround(drawn.min().x), std::lround(drawn.min().y),
                std::lround(drawn.max().x), std::lround(drawn.max().y));
            break;
        }
        if (fault.empty() && isOverTheFrame(drawn)) {
            fault = formatText("{0} lies over the reels' frame: it is drawn from ({1}, {2}) to ({3}, {4})", what,
                std::lround(drawn.min().x), std::lround(drawn.min().y), std::lround(drawn.max().x),
                std::lround(drawn.max().y));
        }
        if (fault.empty())
            return;
        // Over free spins, what comes and goes with a spin's news, as the plate that tells of spins won fades in and
        // out, passes; a piece left behind stands where it was, in the light it had.
        const std::string place = object->path();
        const auto before = lastJudged.find(place);
        judgedNow.insert_or_assign(place, *seen);
        if (!isFreeSpins || (before != lastJudged.end() && isSameSight(before->second, *seen)))
            note(place, fault);
    };
    // The pieces first: a text laid on one of them is judged with it, as a banner's word is.
    List<std::pair<Ref<Sprite>, Bounds>> pieces;
    for (const Ref<SceneObject>& top : Scenes::roots()) {
        if (!top->isActive() || top->layer() == SceneObject::hiddenLayer)
            continue;
        for (const Ref<Sprite>& sprite : top->componentsInChildren<Sprite>()) {
            if (!sprite->isEnabled() || sprite->alpha() <= 0.02f || !isPiece(*sprite)
                || sprite->sceneObject()->layer() == SceneObject::hiddenLayer)
                continue;
            const Ref<Camera> camera = cameraDrawing(*sprite->sceneObject());
            if (const std::optional<Bounds> drawn = camera ? onScreen(*camera, worldRectOf(*sprite)) : std::nullopt)
                pieces.push_back({sprite, *drawn});
            judge(sprite->sceneObject(), sightOf(sprite), "a piece of " + sprite->spriteName());
        }
    }
    // A picture that hides whole cells and touches no other in part, as a wild laid over a whole reel, stands in their
    // place on purpose: the word written on it is judged with it, as a banner's is. A frame hides nothing inside its
    // rim, a light or a veil lets the symbols show through, and a shade over every cell is no such picture: what is
    // written on them still lies over the reels.
    const auto hidesWholeCells = [&](const Sprite& sprite, const Bounds& drawn) {
        if (sprite.spriteName().starts_with("art/frame") || sprite.alpha() < 0.9f)
            return false;
        bool coversOne = false;
        bool leavesOne = false;
        for (const Bounds& cell : cells) {
            const float cellArea = cell.size.x * cell.size.y;
            const float covered = sharedArea(drawn, cell);
            if (covered > cellArea * TOUCHES_A_CELL && covered < cellArea * COVERS_A_CELL)
                return false;
            coversOne |= covered >= cellArea * COVERS_A_CELL;
            leavesOne |= covered <= cellArea * TOUCHES_A_CELL;
        }
        return coversOne && leavesOne;
    };
    // The machine's own pictures drawn over its symbols: one that passes over the reels moves between two looks, where
    // a prop stays where it was put.
    std::unordered_map<const SceneObject*, Seen> seenAt;
    for (const Ref<Sprite>& sprite : root->componentsInChildren<Sprite>()) {
        const Ref<SceneObject> object = sprite->sceneObject();
        if (!sprite->isEnabled() || sprite->alpha() <= 0.02f || isPiece(*sprite) || isSoftLight(*sprite)
            || object->layer() == SceneObject::hiddenLayer || !object->isActive())
            continue;
        const Ref<Camera> camera = cameraDrawing(*object);
        const std::optional<Bounds> drawn = camera ? onScreen(*camera, worldRectOf(*sprite)) : std::nullopt;
        if (!drawn || !symbolsPlace
            || drawingPlace(*camera, object->transform()->position(), sprite->depth) < *symbolsPlace)
            continue;
        seenAt[object.get()] = {*drawn, sprite->alpha()};
        if (hidesWholeCells(*sprite, *drawn))
            pieces.push_back({sprite, *drawn});
        const auto before = lastSeenAt.find(object.get());
        const bool isStill = before != lastSeenAt.end() && std::abs(before->second.at.min().x - drawn->min().x) < 1
            && std::abs(before->second.at.min().y - drawn->min().y) < 1
            && std::abs(before->second.at.max().x - drawn->max().x) < 1
            && std::abs(before->second.at.max().y - drawn->max().y) < 1
            && (!isTwinkle(*sprite) || std::abs(before->second.alpha - sprite->alpha()) < 0.01f);
        if (isStill)
            judge(object, sightOf(sprite), "a picture of " + sprite->spriteName());
    }
    lastSeenAt = std::move(seenAt);
    const auto isOnAPiece = [&](const Ref<SceneObject>& text, const Bounds& world) {
        const Ref<Camera> camera = cameraDrawing(*text);
        const std::optional<Bounds> drawn = camera ? onScreen(*camera, world) : std::nullopt;
        return drawn && std::ranges::any_of(pieces, [&](const auto& piece) {
            const Ref<Transform> holder = piece.first->transform()->parent();
            for (Ref<Transform> at = text->transform(); holder && at; at = at->parent()) {
                if (at == holder)
                    return piece.second.contains(drawn->center);
            }
            return false;
        });
    };
    for (const Ref<Label>& label : shownLabels()) {
        if (!isOnAPiece(label->sceneObject(), worldRectOf(*label)))
            judge(label->sceneObject(), sightOf(label), "\"" + label->text() + "\"");
    }
    for (const Ref<RichText>& text : shownRichTexts()) {
        const Bounds world =
            inWorld(*text->transform(), Rect::between(text->bounds().min().xy(), text->bounds().max().xy()));
        if (!isOnAPiece(text->sceneObject(), world))
            judge(text->sceneObject(), sightOf(text), "\"" + text->plainText() + "\"");
    }
    lastJudged = std::move(judgedNow);
}

OverTheReelsWatch::Sighting OverTheReelsWatch::sightOf(const Ref<Widget>& widget)
{
    return [widget]() -> std::optional<Sight> {
        if (!widget || !widget->isEnabled())
            return std::nullopt;
        return Sight{worldRectOf(*widget), widget->alpha()};
    };
}

OverTheReelsWatch::Sighting OverTheReelsWatch::sightOf(const Ref<RichText>& text)
{
    return [text]() -> std::optional<Sight> {
        if (!text || !text->isEnabled())
            return std::nullopt;
        const Bounds bounds = text->bounds();
        return Sight{inWorld(*text->transform(), Rect::between(bounds.min().xy(), bounds.max().xy())), text->alpha()};
    };
}

std::optional<OverTheReelsWatch::Judged> OverTheReelsWatch::lookAgain(
    const Ref<SceneObject>& object, const Sighting& sighting)
{
    if (!object || !object->isActive() || object->layer() == SceneObject::hiddenLayer)
        return std::nullopt;
    const std::optional<Sight> sight = sighting();
    const Ref<Camera> camera = sight ? cameraDrawing(*object) : nullptr;
    const std::optional<Bounds> drawn = camera ? onScreen(*camera, sight->world) : std::nullopt;
    if (!drawn || drawn->size.x * drawn->size.y <= 0)
        return std::nullopt;
    return Judged{object, sighting, *drawn, sight->light * panelAlpha(object)};
}

bool OverTheReelsWatch::isSameSight(const Judged& before, const Judged& now)
{
    return std::abs(before.drawn.min().x - now.drawn.min().x) < 1
        && std::abs(before.drawn.min().y - now.drawn.min().y) < 1
        && std::abs(before.drawn.max().x - now.drawn.max().x) < 1
        && std::abs(before.drawn.max().y - now.drawn.max().y) < 1 && std::abs(before.light - now.light) < 0.01f;
}

void OverTheReelsWatch::holdWhatStandsStill()
{
    std::erase_if(lastJudged, [this](const auto& entry) {
        const std::optional<Judged> now = lookAgain(entry.second.object, entry.second.sighting);
        if (!now || !isSameSight(entry.second, *now))
            return true;
        keepStanding(entry.first);
        return false;
    });
}

} // namespace casino
