/*
 * Checks the smaller scene helpers one by one: colour conversion, object pools, generated meshes,
 * tables filled from templates and chained property lookups. Mesh tests compare counts, indices
 * and area with figures worked out by hand, and pool tests follow single instances through release
 * and reuse. Bad input is expected to give a log line and a fallback value rather than a failure.
 */
#include "core/scene/InspectorArrays.h"
#include "core/scene/SafeGet.h"
#include "core/scene/colors/CommonColor.h"
#include "core/scene/geometry/CommonGeometry.h"
#include "core/scene/geometry/RoundedRectangle.h"
#include "core/scene/pools/RandomSceneObjectCacher.h"
#include "core/scene/pools/SceneObjectCacher.h"
#include "platform/render/MeshRenderer.h"
#include "platform/templates/Description.h"
#include "tests/support/SceneTest.h"

#include <set>

namespace casino {
namespace {

using SceneHelpersTest = SceneTest;

// Exists so that a JSON template can fill both kinds of table. The names given in describe are the
// keys that the template uses, and the registration below lets the template name the type.
struct TableHolder : Component {
    static void describe(Description<TableHolder>& type)
    {
        type.field("times", &TableHolder::times).field("cells", &TableHolder::cells);
    }

    Inspector2DFloatArray times;
    Inspector2DSceneObjectArray cells;
};
REGISTER_COMPONENT(TableHolder, Component);

TEST_F(SceneHelpersTest, HexColoursGoBothWays)
{
    const Pixel orange{255, 128, 0, 64};
    EXPECT_EQ(CommonColor::colorToHex(orange), "FF8000");
    // Alpha goes in front of the colour: 64 is 40 in hex, and 128 is 80.
    EXPECT_EQ(CommonColor::colorToHexWithAlpha(orange), "40FF8000");

    // Six digits are read as opaque. Shorter text fills the lowest digits, so FF is full blue with
    // alpha 0. Text that is no hex number, or has more than eight digits, gives grey.
    const std::pair<const char*, Color> cases[] = {
        {"40FF8000", orange.toColor()},
        {"ff0000", Color::red()},
        {"FF", {0, 0, 1, 0}},
        {"XYZ123", Color::grey()},
        {"", Color::grey()},
        {"0FFFFFFFF", Color::grey()},
    };
    for (const auto& [hex, expected] : cases)
        EXPECT_EQ(CommonColor::colorFromHex(hex), expected) << hex;
    // The logged text carries the FF prefix, which shows that the opaque alpha is added before the
    // digits are parsed.
    EXPECT_EQ(timesLogged("Invalid hex string for color: FFXYZ123"), 1);
    // Three colours sit at 0, 0.5 and 1, so 0.25 falls midway between black and white.
    EXPECT_EQ(CommonColor::colorRangeSelect(0.25f, {Color::black(), Color::white(), Color::red()}), Color::grey());
}

TEST_F(SceneHelpersTest, APoolHandsBackTheLastLivingCopyOnce)
{
    SceneObjectCacher pool(SceneObject::create("Spark"));
    const List<Ref<SceneObject>> copies{pool.getInstance(), pool.getInstance(), pool.getInstance()};
    // Copy 1 is released twice and must be stored once, or two callers could later be handed the
    // same object. Copy 2 is destroyed while pooled, so the next request has to pass over it and
    // return copy 1.
    for (const int index : {0, 1, 1, 2})
        pool.releaseInstance(copies[index]);
    destroyNow(copies[2]);

    EXPECT_EQ(timesLogged("Object is already in the cached list!"), 1);
    EXPECT_EQ(pool.getInstance(), copies[1]);
    EXPECT_EQ(pool.getInstance(), copies[0]);
    // A reused copy comes back switched off; activating it is left to the caller.
    EXPECT_FALSE(copies[0]->isActiveSelf());
}

TEST_F(SceneHelpersTest, ARandomPoolDrawsOnEveryTemplate)
{
    const auto pool = spawn<RandomSceneObjectCacher>();
    expectError("A cache already exists for this object: A");
    // The two templates called A are different objects, so the clash shows that caches are told
    // apart by name.
    pool->createCache({SceneObject::create("A"), SceneObject::create("B"), SceneObject::create("A")});

    std::set<std::string> names;
    // With even odds, the chance that 30 draws miss one of the two names is 2 in 2^30, so this
    // does not fail by luck.
    for (int i = 0; i < 30; ++i) {
        const Ref<SceneObject> instance = pool->getInstance();
        names.insert(instance->name());
        pool->releaseInstance(instance);
    }
    EXPECT_EQ(names, (std::set<std::string>{"A", "B"}));
}

TEST_F(SceneHelpersTest, ARoundedRectangleGrowsToFitItsCornersAndCoversItsArea)
{
    const auto object = spawnJson(R"({"components": {"MeshRenderer": {},
        "RoundedRectangle": {"size": [10, 100], "cornerRadius": 20, "bottomLeft": false}}})");
    const Shared<Mesh> mesh = object->component<MeshRenderer>()->sharedMesh();
    // Two corners of radius 20 need a width of 40, so the width of 10 grows while the height of
    // 100 stays.
    EXPECT_NEAR(distance(mesh->bounds().size, {40, 100, 0}), 0, 1e-3f);
    // Three rounded corners take 7 vertices each: a centre and the 6 points that bound 5 arc
    // segments.
    EXPECT_EQ(mesh->vertices.count(), 3 * 4 + 3 * 7);

    float area = 0;
    const List<int> indices = mesh->triangles();
    for (int i = 0; i < indices.count(); i += 3) {
        const Vec3 first = mesh->vertices[indices[i]];
        // The triangles wind clockwise, which makes each cross product negative, hence the
        // subtraction. A flipped triangle would lower the sum and an overlap would raise it.
        area -= cross(mesh->vertices[indices[i + 1]] - first, mesh->vertices[indices[i + 2]] - first).z / 2;
    }
    // A corner square of 400 keeps five triangles of 200 * sin(18°), about 309 in all, and so
    // loses about 91.
    const float cutFromEachCorner = 400 - 5 * 200 * 0.309017f;
    EXPECT_NEAR(area, 4000 - 3 * cutFromEachCorner, 0.1f);
}

TEST_F(SceneHelpersTest, APlaneRepeatsItsTextureAlongTheLongerSide)
{
    const Shared<Mesh> plane = CommonGeometry::createPlane(2, 1, 1, 1);
    // Vertices run in rows of three, 0 to 2 and then 3 to 5, and each of the two cells is split
    // into two triangles.
    EXPECT_EQ(plane->triangles(), (List<int>{0, 3, 4, 0, 4, 1, 1, 4, 5, 1, 5, 2}));
    EXPECT_EQ(plane->uvs.back(), (Vec2{1, 0.5f}));
}

TEST_F(SceneHelpersTest, TablesInATemplateFollowItsCopy)
{
    const auto copy =
        spawnJson(R"({"components": {"TableHolder": {"times": [[1], [2, 3]], "cells": [["A"], ["B", "A"]]}},
        "children": {"A": {}, "B": {}}})");
    EXPECT_EQ(copy->component<TableHolder>()->times[1][1], 3);
    // The names in the table must resolve to the children of this very copy.
    EXPECT_EQ(copy->component<TableHolder>()->cells[1][0], copy->find("B"));
}

TEST_F(SceneHelpersTest, SafeGetGivesTheDefaultWhereAChainBreaks)
{
    struct Node : Counted, NamedProperties {
        Value property(std::string_view name) const override
        {
            // An unknown name gives an empty Value, which is one of the two ways a chain can
            // break; the other is a null next, as on the second node.
            return name == "next" ? Value(next) : name == "size" ? Value(7) : Value();
        }
        Shared<Node> next;
    };
    const auto node = makeShared<Node>();
    node->next = makeShared<Node>();
    EXPECT_EQ(SafeGet::value<int>(node, {"next", "size"}), 7);
    EXPECT_EQ(SafeGet::value<int>(node, {"next", "next", "size"}), 0);
    EXPECT_EQ(SafeGet::value<std::string>(node, {"colour"}), "");
}

} // namespace
} // namespace casino
