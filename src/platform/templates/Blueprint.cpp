/*
 * Turns template JSON into a tree of blueprints by applying layers over one another. A file first
 * fills in its parameters, then applies the pieces it extends, then its own properties, so what is
 * applied later overrides what came before. Children recurse through the same steps, and a
 * repeated child is applied once for each copy with parameters of its own. Component fields are
 * stored as passages together with the context in which they were written, so they can still be
 * read correctly after files with different parameters have been merged into one object.
 */
#include "platform/templates/Blueprint.h"

#include "platform/base/Files.h"
#include "platform/math/Quat.h"
#include "platform/storage/Resources.h"
#include "platform/templates/ComponentType.h"
#include "platform/templates/Expression.h"

#include <algorithm>

namespace platform {

namespace {

constexpr int maxRepeat = 10'000;

/// Properties that steer how the others are read, or that the builder reads itself.
const List<std::string_view> directives = {
    "extends", "with", "share", "params", "repeat", "if", "parent", "template", "note"};

Vec3 readVector(const FieldSource& source, float missing = 0)
{
    const Vec4 read = source.isNull() ? Vec4{} : source.asVector(3, missing);
    return {read.x, read.y, read.z};
}

float readNumber(const FieldSource& source, float fallback)
{
    return source.isNull() ? fallback : static_cast<float>(source.asNumber());
}

// With "load" the parameter is the shared resource document itself; otherwise it is a new node
// made from what is written here.
Shared<const DataNode> readParameter(const Passage& passage)
{
    const FieldSource source = passage.source();
    if (!passage.node->has("load"))
        return makeShared<DataNode>(source.asData());
    const std::string path = source["load"].asString();
    Shared<const DataNode> loaded = Resources::data(path);
    if (!loaded)
        source.fail("there is no resource \"" + path + "\"");
    return loaded;
}

// Wrapping the key in a string node has it read like any other value in the passage's context, so
// a key can contain parameters.
std::string readKey(const std::string& key, const Passage& passage)
{
    return FieldSource(DataNode(key), passage.context, passage.place).asString();
}

bool isWanted(const Passage& passage)
{
    return !passage.node->has("if") || Expression::isTrue(passage["if"].source().asData());
}

// Null counts as an object without members, so callers can loop over an optional part such as
// "params" or "with" without first asking whether it is there.
const DataNode::Members& membersIn(const Passage& passage)
{
    if (!passage.node->isObject() && !passage.node->isNull())
        passage.fail("expected an object");
    return passage.node->members();
}

/// Where the copies of a repeated object go: along a row, in a grid or round a ring.
struct RepeatLayout {
    // Without "columns" the copies form a single row, and without "angleStep" they share a full
    // circle: 8 copies stand 45 degrees apart. Both lower limits of 1 prevent a division by zero,
    // since a count of 0 is allowed.
    RepeatLayout(const FieldSource& repeat, int count)
        : columns(std::max(1, static_cast<int>(readNumber(repeat["columns"], static_cast<float>(count)))))
        , step(readVector(repeat["step"]))
        , rowStep(readVector(repeat["rowStep"]))
        , radius(readNumber(repeat["radius"], 0))
        , startAngle(readNumber(repeat["startAngle"], 0))
        , angleStep(readNumber(repeat["angleStep"], 360.0f / static_cast<float>(std::max(count, 1))))
        , turns(repeat.has("turn") && repeat["turn"].asBool())
    {
        // Rounds up so that a partly filled last row counts: 7 copies in 3 columns give (7 + 3 -
        // 1) / 3 = 3 rows. Centering then moves the start back by half of two steps and two row
        // steps, as if the last row were full.
        const int rows = (count + columns - 1) / columns;
        if (repeat.has("centered") && repeat["centered"].asBool())
            origin = -(step * static_cast<float>(columns - 1) + rowStep * static_cast<float>(rows - 1)) / 2;
    }

    void place(Blueprint& copy, int index) const
    {
        // The ring starts at the top and is added to the grid offset. With 4 copies, radius 2 and
        // the default angles, index 1 is at 90 degrees, which turns (0, 2) into (2, 0). In a grid
        // of 3 columns, index 5 is in column 2 of row 1.
        const float clockwise = startAngle + angleStep * static_cast<float>(index);
        copy.position += origin + step * static_cast<float>(index % columns)
            + rowStep * static_cast<float>(index / columns) + Quat::euler({0, 0, -clockwise}) * Vec3{0, radius, 0};
        if (turns)
            copy.rotation.z -= clockwise;
    }

    int columns;
    Vec3 step;
    Vec3 rowStep;
    float radius;
    float startAngle;
    float angleStep;
    bool turns;
    Vec3 origin;
};

} // namespace

// A name missing from the list becomes -1 and so fails the same range check as a bad number. If
// there is no list at all, even a string is read as an integer.
int readLayer(const FieldSource& source)
{
    const Shared<const DataNode> names = Resources::data("layers");
    const int64_t layer = source.isString() && names ? names->get(source.asString()).asInt(-1) : source.asInteger();
    if (layer < 0 || layer >= SceneObject::layerCount)
        source.fail("unknown layer");
    return static_cast<int>(layer);
}

Passage Passage::operator[](const std::string& key) const
{
    // The root's place is empty, so its parts get no leading slash: "children", then
    // "children/door". The document handle goes along because the node pointer points into it.
    return {&node->get(key), context, place.empty() ? key : place + "/" + key, document};
}

Blueprint Blueprint::fromFile(const std::string& path, Shared<const DataNode> document)
{
    Blueprint root;
    root.applyFile(path, std::move(document), {});
    if (root.name.empty())
        root.name = Files::nameOf(path);
    return root;
}

// Applies a file to this object, which may already hold properties from its user or from other
// pieces. The parameters in the outer context are those the user passed in.
void Blueprint::applyFile(const std::string& path, Shared<const DataNode> document, FieldContext outer)
{
    const auto context = makeShared<FieldContext>(std::move(outer));
    context->scope = makeShared<TemplateScope>(path, context->scope);
    // Added before the bases are applied, so a file comes before the pieces it extends in this
    // list.
    scopes.push_back(context->scope);

    const Passage file{document.get(), context, "", document};
    for (const auto& [parameter, value] : membersIn(file["params"])) {
        // A default is used only where the user gave no value. The passage shares this context, so
        // defaults read later can see those already set.
        if (!context->parameters.find(parameter))
            context->parameters.set(parameter, readParameter(file["params"][parameter]));
    }
    apply(file, true);
}

void Blueprint::apply(Passage passage, bool isFileRoot)
{
    if (!passage.node->isObject())
        passage.fail("expected an object");

    if (passage.node->has("share")) {
        // The incoming context is shared with other passages, so the additions go into a copy that
        // only this object and what lies below it will use.
        const auto context = makeShared<FieldContext>(*passage.context);
        passage.context = context;
        for (const auto& [parameter, value] : membersIn(passage["share"]))
            context->parameters.share(parameter, readParameter(passage["share"][parameter]));
    }

    // Parameters reach a piece only through the object that extends it. On an object that extends nothing they would
    // change nothing, and an override that looks as if it worked is worse than an error.
    if (passage.node->has("with") && !passage.node->has("extends"))
        passage["with"].fail("there is no \"extends\" here to take these parameters");

    const FieldSource bases = passage["extends"].source();
    if (!bases.isNull()) {
        // A piece does not rename the child that uses it.
        const std::string ownName = name;
        // Bases are applied in the order written, so where two set the same property the later one
        // wins.
        for (const FieldSource& base : bases.isArray() ? bases.items() : List<FieldSource>{bases})
            applyBase(base.asString(), passage, isFileRoot);
        name = ownName;
    }

    // Has to follow the bases, or their values would replace the object's own.
    for (const auto& [property, value] : passage.node->members()) {
        if (!directives.contains(property))
            applyProperty(property, passage[property]);
    }
}

void Blueprint::applyBase(const std::string& path, const Passage& passage, bool isFileRoot)
{
    // Walks the files through which this place was reached, since a file that led back to itself
    // would recurse without end. Using one piece twice side by side is fine, because neither use
    // is in the other's chain.
    for (const TemplateScope* scope = passage.context->scope.get(); scope; scope = scope->outer.get()) {
        if (scope->file == path)
            passage["extends"].fail("\"" + path + "\" extends itself");
    }
    const Shared<const DataNode> document = Resources::data(path);
    if (!document)
        passage["extends"].fail("there is no template \"" + path + "\"");

    const Parameters& here = passage.context->parameters;
    // A file that extends another at its root hands on all its parameters, as both describe the
    // same object. Deeper in the file only what inherited() gives is passed on.
    FieldContext context{isFileRoot ? here : here.inherited(), passage.context->scope};
    // These are read in the context of the object that extends, not that of the piece, and replace
    // passed-on parameters of the same name.
    for (const auto& [parameter, value] : membersIn(passage["with"]))
        context.parameters.set(parameter, readParameter(passage["with"][parameter]));
    applyFile(path, document, std::move(context));
}

void Blueprint::applyProperty(const std::string& property, const Passage& value)
{
    if (property == "name") {
        name = value.source().asString();
    } else if (property == "tag") {
        tag = value.source().asString();
    } else if (property == "layer") {
        layer = readLayer(value.source());
    } else if (property == "active") {
        active = value.source().asBool();
    } else if (property == "position") {
        position = readVector(value.source());
    } else if (property == "scale") {
        scale = readVector(value.source(), 1);
    } else if (property == "rotation") {
        const FieldSource source = value.source();
        // A single number is a turn about z: 90 becomes (0, 0, 90).
        rotation = source.isNumber() ? Vec3{0, 0, readNumber(source, 0)} : readVector(source);
    } else if (property == "components") {
        for (const auto& [key, fields] : membersIn(value))
            applyComponent(key, value[key]);
    } else if (property == "children") {
        for (const auto& [key, child] : membersIn(value))
            applyChild(key, value[key]);
    } else {
        value.fail("unknown property");
    }
}

void Blueprint::applyComponent(const std::string& writtenKey, const Passage& passage)
{
    if (!isWanted(passage))
        return;
    const std::string componentKey = readKey(writtenKey, passage);
    const bool replaces = passage.node->has("replaces");
    // With "replaces" the search uses the old key, and the plan found takes over the new key and
    // type below. Its place in the list and the fields already gathered are kept.
    auto plan = std::ranges::find(
        components, replaces ? passage["replaces"].source().asString() : componentKey, &ComponentPlan::key);
    if (plan == components.end() && (replaces || passage.node->isNull()))
        passage.fail("there is no such component to replace or remove");
    if (passage.node->isNull()) {
        components.erase(plan);
        return;
    }

    // The part after '#' only tells components of one type apart: "Light#2" looks up "Light".
    // Without a '#' the whole key is the type.
    const ComponentType* type = ComponentType::find(componentKey.substr(0, componentKey.find('#')));
    if (!type || !type->canCreate())
        passage.fail("unknown component type \"" + componentKey + "\"");
    if (plan == components.end())
        plan = components.emplace(plan);
    plan->key = componentKey;
    plan->type = type;
    // An existing plan keeps the fields that are not mentioned here, so an override needs to list
    // only what differs.
    for (const auto& [field, value] : membersIn(passage)) {
        if (field != "replaces" && field != "if")
            plan->fields.set(field, passage[field]);
    }
}

void Blueprint::applyChild(const std::string& writtenKey, const Passage& passage)
{
    // Comes before the "if" test, because the condition may use the parameters of a single copy
    // and is tested for each one in applyRepeat().
    if (passage.node->has("repeat"))
        return applyRepeat(writtenKey, passage);
    if (!isWanted(passage))
        return;

    const std::string path = readKey(writtenKey, passage);
    if (!passage.node->isNull())
        return child(path, passage).apply(passage, false);

    const size_t slash = path.rfind('/');
    // The added slash makes child() demand that the parent exists. For "door/knob" it gets
    // "door/", finds "door" and returns it for the empty rest; plain "door" would be created if it
    // were absent.
    Blueprint& holder = slash == path.npos ? *this : child(path.substr(0, slash) + "/", passage);
    if (!std::erase_if(holder.children, [&](const Blueprint& other) { return other.key == path.substr(slash + 1); }))
        passage.fail("there is no such child to remove");
}

void Blueprint::applyRepeat(const std::string& writtenKey, const Passage& passage)
{
    static const List<std::string_view> known = {
        "count", "each", "step", "columns", "rowStep", "centered", "radius", "startAngle", "angleStep", "turn"};
    const FieldSource repeat = passage["repeat"].source();
    for (const std::string& option : repeat.keys()) {
        if (!known.contains(option))
            repeat[option].fail("unknown option");
    }

    const DataNode each = repeat["each"].asData();
    const int64_t count = repeat.has("each") ? each.size() : repeat["count"].asInteger();
    // Checked while the count still has 64 bits, so that the conversions to int below cannot cut
    // it short.
    if (count < 0 || count > maxRepeat)
        repeat.fail("the count is out of range");

    const RepeatLayout layout(repeat, static_cast<int>(count));
    auto member = each.members().begin();
    for (int index = 0; index < count; ++index) {
        // Each copy needs a context of its own, since the component passages stored for it keep
        // pointing there. With a shared one, every copy would end up with the last index.
        const auto context = makeShared<FieldContext>(*passage.context);
        const auto set = [&](const char* name, DataNode value) {
            context->parameters.set(name, makeShared<DataNode>(std::move(value)));
        };
        set("i", index);
        set("n", index + 1);
        set("column", index % layout.columns);
        set("row", index / layout.columns);
        if (each.isObject()) {
            set("key", member->first);
            set("item", member++->second);
        } else if (each.isArray()) {
            set("item", each[index]);
        }

        const Passage copy{passage.node, context, passage.place, passage.document};
        // A skipped copy leaves a gap, as the others are still placed by their own index.
        if (!isWanted(copy))
            continue;
        const bool isNamed = writtenKey.find('$') != std::string::npos;
        // A key with a parameter names each copy itself; otherwise the index is appended, so
        // "lamp" gives "lamp0", "lamp1" and so on.
        Blueprint& made = child(isNamed ? readKey(writtenKey, copy) : writtenKey + std::to_string(index), copy);
        made.apply(copy, false);
        // Has to follow apply(), which sets the written position and rotation; the layout then
        // adds its offset to them.
        layout.place(made, index);
    }
}

// Follows a path of keys down from this object and creates only its last part; missing parents are
// an error. Keys are compared rather than names, so renaming a child does not break overrides. The
// reference may become invalid once another child is added to the same list.
Blueprint& Blueprint::child(const std::string& path, const Passage& passage)
{
    if (path.empty())
        return *this;
    const size_t slash = path.find('/');
    const std::string first = path.substr(0, slash);
    const auto found = std::ranges::find(children, first, &Blueprint::key);
    if (slash == path.npos)
        return found != children.end() ? *found : children.emplace_back(Blueprint{.key = first, .name = first});
    if (found == children.end())
        passage.fail("there is no child \"" + first + "\"");
    return found->child(path.substr(slash + 1), passage);
}

} // namespace platform
