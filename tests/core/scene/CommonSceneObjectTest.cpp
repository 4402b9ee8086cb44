/*
 * Drives the scene object helpers against one small tree that is spawned afresh for each test,
 * then compares layers, bounds, scales and alphas with worked values. The tree mixes a tinted
 * mesh, a scaled sprite and an inactive branch, so one fixture covers both what a helper must
 * reach and what it must pass over. Fades and throbs run as coroutines, which move on only when a
 * test lets simulated seconds pass.
 */
#include "core/scene/CommonSceneObject.h"
#include "core/scene/AlphaRestoreData.h"
#include "core/scene/CommonMaterial.h"
#include "core/scene/CommonTransform.h"
#include "core/scene/SafeSet.h"
#include "platform/input/TouchArea.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/routines/RoutineRunner.h"
#include "platform/widgets/Sprite.h"
#include "tests/support/SceneTest.h"
#include "ui/effects/CommonEffects.h"

namespace casino {
namespace {

class CommonSceneObjectTest : public SceneTest {
public:
    static Shared<RuxoCoroutine> start(Routine routine)
    {
        return RoutineRunner::instance()->StartCoroutine(std::move(routine));
    }

    // The alpha is read through CommonMaterial because the property that holds it depends on the
    // shader. The name must belong to a descendant with a Renderer, as neither lookup is checked.
    float meshAlpha(const std::string& name) const
    {
        return CommonMaterial::getAlphaOnMaterial(tree->findDescendant(name)->component<Renderer>()->material());
    }

    Ref<Sprite> sprite() const { return tree->componentInChildren<Sprite>(); }

    // Glow alone sits on layer 10 and starts at alpha 0.8. Inner is active itself but hangs below
    // the inactive Off, which makes it the probe for inactive branches.
    Ref<SceneObject> tree = spawnJson(R"({"name": "Root", "children": {
        "Glow": {"layer": 10, "components": {"MeshRenderer": {"shader": "tint", "color": [1, 1, 1, 0.8]}}},
        "Icon": {"scale": [100, 50, 1], "components": {"Sprite": {"pivot": "TopLeft"}}},
        "Off": {"active": false, "children": {"Inner": {"components": {"MeshRenderer": {}}}}}}})");
};

TEST_F(CommonSceneObjectTest, SearchesAndLayersHeedInactiveObjectsAsAsked)
{
    tree->setName("Root");
    EXPECT_EQ(CommonSceneObject::findChild(tree, "Root"), tree);
    // With false as the last argument the search stays out of inactive branches, so Inner is
    // missed here and found by the call below.
    EXPECT_FALSE(CommonSceneObject::findChild(tree, "Inner", false));
    EXPECT_EQ(CommonSceneObject::getObjectPath(CommonSceneObject::findChild(tree, "Inner")), "/Root/Off/Inner");
    EXPECT_EQ(CommonSceneObject::findDirectChildren(tree->find("Off")).count(), 1);

    const auto layers = CommonSceneObject::getCameraLayerMap(tree);
    // Layer 10 is the one to leave alone: Root, Icon, Off and Inner move to layer 8, which makes
    // four, while Glow stays. The map has to be taken before this call, or there would be nothing
    // to restore.
    CommonSceneObject::setLayerRecursively(tree, 8, 10);
    EXPECT_EQ(CommonSceneObject::getObjectsByLayerMask(tree, 1 << 8).count(), 4);
    CommonSceneObject::restoreCameraLayerMap(layers, tree);
    EXPECT_EQ(CommonSceneObject::getObjectsByLayerMask(tree, 1 << 0).count(), 4);

    expectError("No component of type [TouchArea] was found on object [Root]");
    EXPECT_FALSE(CommonSceneObject::getComponent<TouchArea>(tree));
}

TEST_F(CommonSceneObjectTest, BoundsCoverWidgetsByPivotAndFallBackOnTouchAreas)
{
    // A top left pivot puts the whole sprite to the right of and below its origin: a scale of 100
    // by 50 gives the centre (50, -25).
    EXPECT_EQ(CommonSceneObject::getObjectBounds(tree->find("Icon")), (Bounds{{50, -25, 0}, {100, 50, 1}}));

    const auto ignored =
        spawnJson(R"({"layer": 9, "components": {"MeshRenderer": {}, "TouchArea": {"size": [4, 2, 0]}}})");
    EXPECT_EQ(CommonSceneObject::getObjectBounds(ignored).size, (Vec3{4, 2, 0}));
    CommonSceneObject::fitSceneObject(ignored, Vec3::one() * 2, {4, 4, 4});
    EXPECT_EQ(ignored->transform()->localScale(), Vec3::one());

    // With no renderer and no touch area there is no extent to fit, and the scale must stay as it
    // was.
    const auto empty = SceneObject::create();
    CommonSceneObject::fitSceneObjectToPanel(empty, {100, 100});
    EXPECT_EQ(empty->transform()->localScale(), Vec3::one());
}

TEST_F(CommonSceneObjectTest, ACapsuleIsOutlinedByItsRadiusAndHeight)
{
    const auto pill = spawnJson(R"({"components": {"TouchArea": {"shape": "Capsule", "radius": 1, "height": 4}}})");
    EXPECT_EQ(CommonSceneObject::drawCollider(pill->component<TouchArea>(), 0.1f)->positions[5], (Vec3{0.5f, 2, -1}));
}

TEST_F(CommonSceneObjectTest, AFadeOutIsUndoneFromRecordedAlphas)
{
    sprite()->setAlpha(0.6f);
    // Recorded while Glow is at 0.8 and the sprite at 0.6, before the fade overwrites both. The
    // null entry checks that a list with gaps is accepted.
    const auto recorded = CommonSceneObject::getAlphaRestoreDataMapsForSceneObjects({tree, nullptr});

    start(CommonSceneObject::fadeSceneObjectsTo({tree}, 1, 0, 1, true));
    seconds(0.5);
    // Halfway out the mesh reads 0.125, well under a linear 0.5, whereas halfway back it reads
    // 0.4, exactly half of its recorded 0.8.
    EXPECT_NEAR(meshAlpha("Glow"), 0.125f, 0.02f);
    seconds(0.6);
    EXPECT_NEAR(sprite()->alpha(), 0, 1e-4f);
    // The fade leaves meshes under an inactive object untouched.
    EXPECT_EQ(meshAlpha("Inner"), 1);

    const auto fade = start(CommonSceneObject::fadeSceneObjectsToOriginalAlpha(recorded, 1));
    seconds(0.5);
    EXPECT_NEAR(meshAlpha("Glow"), 0.4f, 0.03f);
    // Together the waits make 1.1 seconds, past the one second fade, so the final alphas can be
    // compared exactly.
    seconds(0.6);
    EXPECT_TRUE(fade->isFinished());
    EXPECT_EQ(meshAlpha("Glow"), 0.8f);
    EXPECT_EQ(sprite()->alpha(), 0.6f);
}

TEST_F(CommonSceneObjectTest, AlphaGoesToThePropertyThatTheShaderReads)
{
    const auto tinted = Material::create("tint");
    CommonMaterial::setAlphaOnMaterial(tinted, 0.5f);
    // This shader stores 0.25 for a requested 0.5, yet the loop below reads 0.5 back from it.
    // Setter and getter must therefore convert in opposite ways.
    EXPECT_EQ(tinted->getColor("_TintColor").a, 0.25f);

    for (const char* shader : {"alpha", "tint", "opacity", "monochrome"}) {
        const auto material = Material::create(shader);
        CommonMaterial::setAlphaOnMaterial(material, 0.5f);
        EXPECT_EQ(material->tint(), Color::white().withAlpha(0.5f)) << shader;
        EXPECT_EQ(CommonMaterial::getAlphaOnMaterial(material), 0.5f) << shader;
    }
}

TEST_F(CommonSceneObjectTest, WorldScaleSurvivesAFlatParent)
{
    const auto child = SceneObject::create("Child", tree->transform())->transform();
    tree->transform()->setLocalScale({2, 4, 0});
    // Local scale is the wanted world scale over the parent's: 1/2 and 1/4. The parent's z is 0
    // and cannot be divided by, so that axis takes 1.
    CommonTransform::setWorldScale(child, Vec3::one());
    EXPECT_EQ(child->localScale(), (Vec3{0.5f, 0.25f, 1}));
}

TEST_F(CommonSceneObjectTest, AThrobReturnsAndASpriteFadeStopsAtItsTarget)
{
    tree->transform()->setLocalScale(Vec3::one() * 2);
    start(CommonEffects::throb(tree, 1.2f, 1));
    start(CommonEffects::fadeSpritesAndText(tree, 0.5f, 2));
    seconds(0.5);
    // The throb's 1.2 is a scale in its own right, not a factor on the starting 2, which would
    // give 2.4.
    EXPECT_NEAR(tree->transform()->localScale().x, 1.2f, 0.01f);
    EXPECT_NEAR(sprite()->alpha(), 0.25f, 0.02f);
    seconds(1);
    EXPECT_EQ(tree->transform()->localScale().x, 2);
    // Elapsed time over 2 gives the 0.25 seen at half a second. By now it would be 0.75, so an
    // exact 0.5 shows the fade held at its target.
    EXPECT_EQ(sprite()->alpha(), 0.5f);
}

TEST_F(CommonSceneObjectTest, SafeSetSkipsWhatIsGone)
{
    const auto gone = SceneObject::create();
    destroyNow(gone);
    // Neither the destroyed object nor the null may stop the loop before it reaches the tree,
    // which stands last for that reason.
    SafeSet::sceneObjectListActive({gone, nullptr, tree}, false);
    EXPECT_FALSE(tree->isActive());

    expectError("SafeSet -- trying to SetActive on null SceneObject");
    EXPECT_FALSE(SafeSet::sceneObjectActive(gone, true, true));
}

} // namespace
} // namespace casino
