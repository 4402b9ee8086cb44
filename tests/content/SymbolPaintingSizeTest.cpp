#include "core/scene/Layers.h"
#include "media/art/SymbolArt.h"
#include "platform/animation/AnimationClip.h"
#include "platform/animation/Animator.h"
#include "platform/base/DataNode.h"
#include "platform/base/Files.h"
#include "platform/math/Vector.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Texture.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Templates.h"
#include "platform/widgets/Sprite.h"
#include "slots/engine/expanding/ExpandingReelSymbol.h"
#include "slots/engine/symbols/SymbolInfo.h"
#include "slots/games/ReelGame.h"
#include "tests/content/MachineScenes.h"
#include "tests/support/SceneTest.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace casino {
namespace {

using SymbolPaintingSizeTest = SceneTest;

/// A machine's camera sees 8.2 of its units from the top of a 1280x720 screen to its foot.
constexpr float PIXELS_PER_UNIT = 720 / 8.2f;
/// A winning symbol that has no states of its own pulses, swelling by this much (`SymbolAnimator`).
constexpr float PULSE = 1.15f;
/// What the canvas's linear filter shows as sharp: a painting drawn a few per cent over its size.
constexpr float SLACK = 1.04f;
/// How far over its size at rest a symbol may swell for a moment, while it moves and the eye misses the softness: as
/// far as a symbol's anticipation takes it, a third and its overshoot.
constexpr float SWELL_SLACK = 1.4f;

struct Drawn {
    std::string texture;
    float atRest = 0;
    float atMost = 0;
};

/// One picture on a machine's cameras: a sprite or a quad, its painting and how many pixels across it stands on a
/// 1280x720 screen, as it stands now.
struct Shown {
    Ref<SceneObject> object;
    std::string painting;
    Vec2 size;

    float pixelsAcross() const
    {
        const Vec3 scale = object->transform()->worldScale();
        return std::max(std::abs(size.x * scale.x), std::abs(size.y * scale.y)) * PIXELS_PER_UNIT;
    }
};

List<Shown> paintedUnder(const Ref<SceneObject>& root)
{
    const auto onMachineCameras = [](const Ref<SceneObject>& object) {
        return object->layer() >= Layers::ID_SLOT_BACKGROUND && object->layer() <= Layers::ID_SLOT_TRANSITION;
    };
    List<Shown> shown;
    for (const Ref<Sprite>& sprite : root->componentsInChildren<Sprite>(Include::Inactive)) {
        if (onMachineCameras(sprite->sceneObject()) && SymbolArt::sideOf(sprite->spriteName()) > 0)
            shown.push_back({sprite->sceneObject(), sprite->spriteName(), {1, 1}}); // a sprite's size is its scale
    }
    for (const Ref<MeshRenderer>& quad : root->componentsInChildren<MeshRenderer>(Include::Inactive)) {
        const Shared<Material> material = quad->sharedMaterial();
        const Shared<Texture> texture = material ? material->mainTexture() : nullptr;
        if (onMachineCameras(quad->sceneObject()) && texture && SymbolArt::sideOf(texture->name) > 0 && quad->mesh())
            shown.push_back(
                {quad->sceneObject(), texture->name, {quad->mesh()->bounds().size.x, quad->mesh()->bounds().size.y}});
    }
    return shown;
}

/// The largest that each painted symbol under `root` is drawn on the machine's cameras, at rest and through every
/// state of every animator above it, sampled along each state; `swell` for a symbol that a win pulses.
void measure(const Ref<SceneObject>& root, const std::string& where, float swell, std::map<std::string, Drawn>& largest)
{
    const List<Shown> painted = paintedUnder(root);
    if (painted.empty())
        return;
    const auto note = [&](bool atRest) {
        for (const Shown& shown : painted) {
            const float pixels = shown.pixelsAcross();
            Drawn& drawn = largest[where + ": " + shown.object->path()];
            drawn.texture = shown.painting;
            if (atRest)
                drawn.atRest = std::max(drawn.atRest, pixels);
            drawn.atMost = std::max(drawn.atMost, pixels * swell);
        }
    };
    note(true);
    for (const Ref<Animator>& animator : root->componentsInChildren<Animator>(Include::Inactive)) {
        for (const Shared<const AnimationClip>& clip : animator->clips.all()) {
            animator->play(clip->name, Animator::anyLayer, 0.0f);
            for (int step = 0; step <= 8; ++step) {
                animator->evaluate(step == 0 ? 0 : clip->length / 8);
                note(false);
            }
        }
        animator->stop();
    }
}

/// A symbol drawn larger than its painting is blurred: the reels' paintings are 160 pixels across, and a place that
/// draws one larger (a major grown over whole reels, a symbol of a short grid, a wild's banner, a bonus's figure)
/// takes a painting of the size it is drawn at. Every such place of every machine is named here.
TEST_F(SymbolPaintingSizeTest, NoMachineDrawsASymbolLargerThanItsPainting)
{
    std::map<std::string, Drawn> largest;
    forEachMachineScene(
        {}, [&](const std::string& key, const DataNode&, const std::string& part, const Ref<SceneObject>& copy) {
            measure(copy, key + "/" + part, 1, largest);
            // A major's overlay grows its picture to the block it covers only when the block lands.
            for (const Ref<ExpandingReelSymbol>& overlay :
                copy->componentsInChildren<ExpandingReelSymbol>(Include::Inactive)) {
                overlay->init(); // the sizes that it knows, which a copy made inactive has not taken in
                for (const ExpandingReelSymbolBase::SupportedSize& size : overlay->getSupportedSizeList()) {
                    overlay->setSize(nullptr, size.cellsWide, size.cellsHigh); // its picture, whatever the reels' cells
                    measure(overlay->sceneObject(), key + "/" + part + " " + size.sizeKey, 1, largest);
                }
            }
            for (const Ref<ReelGame>& game : copy->componentsInChildren<ReelGame>(Include::Inactive)) {
                const Ref<Transform> reel =
                    game->reelRoots.empty() ? game->transform() : game->reelRoots[0]->transform();
                for (const Shared<SymbolInfo>& info : game->symbolTemplates) {
                    for (const Ref<SceneObject>& look : {info->symbolTemplate, info->symbol3d}) {
                        if (!look)
                            continue;
                        const Ref<SceneObject> symbol = instantiate(look, reel);
                        const bool pulses = symbol->componentsInChildren<Animator>(Include::Inactive).empty();
                        measure(symbol, key + "/" + part + " " + info->name, pulses ? PULSE : 1, largest);
                        destroyNow(symbol);
                    }
                }
            }
        });
    int large = 0;
    for (const auto& [path, drawn] : largest) {
        if (path.find("/Blur/") != std::string::npos)
            continue; // a spinning symbol's smear, stretched and soft by design
        const int side = SymbolArt::sideOf(drawn.texture);
        large += drawn.atMost > SymbolArt::SIDE ? 1 : 0;
        // Past the largest painting the budget allows, a symbol is drawn from that.
        const float most = side == SymbolArt::LARGEST_SIDE ? SymbolArt::LARGEST_SIDE * SWELL_SLACK : side * SLACK;
        EXPECT_LE(drawn.atRest, side * SLACK) << path << " " << drawn.texture << " is painted at " << side
                                              << " and stands at " << std::lround(drawn.atRest);
        EXPECT_LE(drawn.atMost, std::max(most, drawn.atRest * SWELL_SLACK))
            << path << " " << drawn.texture << " is painted at " << side << " and swells to "
            << std::lround(drawn.atMost);
    }
    EXPECT_GT(largest.size(), 1000u);
    // It meets hundreds of places that draw a symbol larger than the reels do, or it has missed them.
    EXPECT_GT(large, 300);
}

} // namespace
} // namespace casino
