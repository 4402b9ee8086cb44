/*
 * Builds objects from JSON templates and checks what arrives in their fields, how copies treat
 * references, and how faulty data is reported. Board and Prize describe fields of several kinds,
 * so that text, colours, handles, lists and nested structs all pass through the same reading code.
 * The constructor registers the shared templates before each test, and spawnJson then builds the
 * test's own JSON, which can extend them.
 */
#include "platform/templates/Templates.h"
#include "platform/base/DataNode.h"
#include "platform/storage/Resources.h"
#include "platform/templates/Description.h"
#include "tests/support/SceneTest.h"

namespace casino {
namespace {

// Not a component: a Board holds it through Shared, and its description lets a JSON entry fill it
// and a copy find the handle inside it.
struct Prize {
    static void describe(Description<Prize>& type)
    {
        type.field("amount", &Prize::amount).field("marker", &Prize::marker);
    }

    int amount = 0;
    Ref<Transform> marker;
};

class Board : public Component {
public:
    static void describe(Description<Board>& type)
    {
        type.field("title", &Board::title)
            .field("tint", &Board::tint)
            .field("partner", &Board::partner)
            .field("cells", &Board::cells)
            .field("prizes", &Board::prizes);
    }

    std::string title;
    Color tint;
    Ref<Board> partner;
    List<Ref<SceneObject>> cells;
    List<Shared<Prize>> prizes;
};

// Adds nothing, so a test can swap it for Board and see that the fields set for Board still apply.
class BigBoard : public Board {};

REGISTER_COMPONENT(Board, Component);
REGISTER_COMPONENT(BigBoard, Board);

class TemplatesTest : public SceneTest {
public:
    TemplatesTest()
    {
        // The params are defaults that a user's "with" or shared values can replace. "${title}!"
        // puts a value inside a text, while "$theme.tint" stands for the whole value.
        Resources::put("test/piece", DataNode::parse(R"({
                "params": {"title": "plain", "theme": {"tint": "#000000"}},
                "components": {"Board": {"title": "${title}!", "tint": "$theme.tint"}},
                "children": {"Frame": {"children": {"Light": {"components": {"Board": {"partner": "/"}}}}}, "Extra": {}}
            })"));
        // Its child extends the template itself, which would never end if the loop were not
        // detected.
        Resources::put("test/loop", DataNode::parse(R"({"children": {"Inner": {"extends": "test/loop"}}})"));
    }
};

TEST_F(TemplatesTest, APieceIsExtendedOverriddenAndThemed)
{
    // The shared theme beats the piece's black, "with" turns the title into "gold!", and null
    // removes Extra. The position works out as 2 * (3 + 4) = 14, with z left at 0.
    const auto root = spawnJson(R"({"share": {"theme": {"tint": "#ff0000"}}, "layer": 5, "children": {"Piece": {
            "extends": "test/piece", "with": {"title": "gold"},
            "components": {"BigBoard": {"replaces": "Board"}},
            "children": {"Frame/Light": {"position": ["${2 * (3 + 4)}", 1]}, "Extra": null}}}})");
    EXPECT_EQ(root->name(), "Test(Clone)");

    const auto board = root->find("Piece")->component<BigBoard>();
    EXPECT_EQ(board->title, "gold!");
    EXPECT_EQ(board->tint, Color::red());
    EXPECT_FALSE(root->find("Piece/Extra"));

    const auto light = root->find("Piece/Frame/Light");
    EXPECT_EQ(light->transform()->localPosition(), (Vec3{14, 1, 0}));
    // The layer was set only on the root and reaches Light three levels down.
    EXPECT_EQ(light->layer(), 5);
    EXPECT_EQ(light->component<Board>()->partner, board) << "\"/\" is the root of the piece, not of its user";
}

TEST_F(TemplatesTest, FieldsMakeRepeatedTargetsInPlace)
{
    // The partner names a cell that a later field makes, so handles must be resolved after the
    // cells exist.
    const auto root = spawnJson(R"({"components": {"Board": {"partner": "cells4", "cells": {
            "extends": "test/piece", "with": {"title": "$n"},
            "repeat": {"count": 6, "columns": 3, "step": [10, 0], "rowStep": [0, -20], "centered": true}}}}})");
    const auto board = root->component<Board>();
    ASSERT_EQ(board->cells.count(), 6);
    // Index 5 is column 2 of row 1, at (20, -20). Centring takes off half the grid's extent, (10,
    // -10), which leaves (10, -10).
    EXPECT_EQ(board->cells[5]->transform()->localPosition(), (Vec3{10, -10, 0}));
    // Object names count from 0 but $n counts from 1, so "cells4" has the title "5!".
    EXPECT_EQ(board->partner->title, "5!");
}

TEST_F(TemplatesTest, ACopyRemapsInnerReferencesAndKeepsOuterOnes)
{
    const auto original = spawnJson(R"({"children": {"Mark": {}}, "components": {"Board": {
            "partner": "@test/piece", "prizes": [{"amount": 7, "marker": "Mark"}]}}})")
                              ->component<Board>();
    const auto copy = instantiate(original);
    EXPECT_EQ(copy->partner, original->partner);
    // The "@" form refers to the template itself instead of making an instance, so original and
    // copy share it.
    EXPECT_TRUE(copy->partner->sceneObject()->isTemplate());
    EXPECT_EQ(copy->prizes[0]->amount, 7);
    // Each copy needs a Prize of its own: with a shared one, this check and the next could not
    // both hold.
    EXPECT_EQ(copy->prizes[0]->marker, copy->transform()->find("Mark"));
    EXPECT_EQ(original->prizes[0]->marker, original->transform()->find("Mark"));
}

TEST_F(TemplatesTest, ABrokenTemplateGivesOneErrorWithFileAndPlace)
{
    // Pairs the JSON with a part of its expected message. The last case names test/loop.json,
    // because an error is placed in the file that contains it and not in the one that was spawned.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": {"Nope": {}}})", "Test.json at components/Nope: unknown component type"},
        {R"({"components": {"Board": {"nope": 1}}})", "Test.json at components/Board/nope: unknown field"},
        {R"({"components": {"Board": {"partner": "A/B"}}})", "Board/partner: the path \"A/B\" leads nowhere"},
        {R"({"components": {"Board": {"tint": 3}}})", "Board/tint: expected a colour"},
        {R"({"components": {"Board": {"title": "$nope"}}})", "Board/title: unknown parameter"},
        {R"({"components": {"Board": {"prizes": [{"x": 1}]}}})", "Board/prizes/0: unknown field \"x\""},
        {R"({"children": {"A": {"postion": [1, 2]}}})", "children/A/postion: unknown property"},
        {R"({"extends": "test/absent"})", "Test.json at extends: there is no template"},
        {R"({"children": {"A": {"with": {"text": "1X"}}}})",
            "Test.json at children/A/with: there is no \"extends\" here to take these parameters"},
        {R"({"extends": "test/loop"})", "test/loop.json at children/Inner/extends: \"test/loop\" extends itself"},
    };
    for (const auto& [json, error] : cases) {
        expectError(error);
        EXPECT_FALSE(spawnJson(json));
        // Exactly one entry: a fault must not be reported again by the levels above it.
        EXPECT_EQ(timesLogged(error), 1) << json;
    }
    EXPECT_FALSE(Templates::load("test/absent"));
    // A name that climbs out with ".." reads nothing.
    EXPECT_FALSE(Resources::read("../CMakePresets.json"));
}

} // namespace
} // namespace casino
