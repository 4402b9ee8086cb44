/*
 * Wraps one node of a template document and hands it out as the type that a field asks for, or
 * throws a Fault with the file and the place. A text with "$" is evaluated as soon as it is
 * wrapped, so the type checks see the result and not the written text; items() and operator[] wrap
 * the parts of arrays and objects in the same way, one step at a time. References go through
 * targets(), which finds or creates scene objects, and then pick(), which chooses the object
 * itself or one of its components.
 */
#include "platform/templates/FieldSource.h"

#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/base/TypeName.h"
#include "platform/scene/Transform.h"
#include "platform/templates/Expression.h"
#include "platform/templates/TemplateBuilder.h"

namespace platform {

namespace {

/// Follows a path of names, "." and "..". A name that ends in "*" matches every child that begins so.
List<Ref<SceneObject>> follow(Ref<SceneObject> object, const std::string& path, const FieldSource& source)
{
    // Empty parts are dropped, so the leading "/" of an absolute path adds no step, and an empty
    // path leads to the starting object.
    List<std::string> steps = split(path, '/', EmptyParts::Drop);
    while (!steps.empty()) {
        const std::string step = steps.takeAt(0);
        if (step.ends_with('*')) {
            List<Ref<SceneObject>> matches;
            for (const Ref<SceneObject>& child : object->children()) {
                if (child->name().starts_with(step.substr(0, step.size() - 1)))
                    matches.append(follow(child, join(steps, "/"), source));
            }
            return matches;
        }
        if (step != ".")
            object = step == ".." ? object->parent() : object->find(step);
        if (!object)
            source.fail("the path \"" + path + "\" leads nowhere");
    }
    return {object};
}

// Takes the first component that the cast accepts, or tests just the named one if there is one.
// The handle carries the address that the cast returned, which can differ from the component's
// own. An empty handle means that nothing fitted; references() turns it into a fault.
Handle pick(const Ref<SceneObject>& object, const FieldSource::Wanted& wanted, const Ref<Component>& named)
{
    if (!wanted.cast)
        return object;
    for (const Shared<Component>& component : object->allComponents()) {
        if (void* address = !named || named == component ? wanted.cast(component.get()) : nullptr)
            return {component.lifetime(), address, false};
    }
    return {};
}

} // namespace

FieldSource::FieldSource(const DataNode& node, Shared<const FieldContext> context, std::string place)
    : m_node(&node)
    , m_context(std::move(context))
    , m_place(std::move(place))
{
    // With "$speed" and a speed of 5, the source becomes a number from here on. asData() has to
    // run while m_evaluated is still empty, since that is what makes it fill in parameters.
    // Otherwise m_node points at the caller's node, which must outlive this source.
    if (node.isString() && containsText(node.asString(), "$")) {
        m_evaluated = makeShared<DataNode>(asData());
        m_node = m_evaluated.get();
    }
}

bool FieldSource::isNull() const
{
    return m_node->isNull();
}

bool FieldSource::isNumber() const
{
    return m_node->isNumber();
}

bool FieldSource::isString() const
{
    return m_node->isString();
}

bool FieldSource::isArray() const
{
    return m_node->isArray();
}

bool FieldSource::isObject() const
{
    return m_node->isObject();
}

bool FieldSource::asBool() const
{
    if (!m_node->isBool())
        fail("expected true or false");
    return m_node->asBool();
}

int64_t FieldSource::asInteger() const
{
    if (!isNumber())
        fail("expected a whole number");
    return m_node->asLong();
}

double FieldSource::asNumber() const
{
    if (!isNumber())
        fail("expected a number");
    return m_node->asDouble();
}

std::string FieldSource::asString() const
{
    if (!isString() && !isNumber())
        fail("expected a text");
    return Expression::toText(*m_node);
}

// A single number fills all four parts whatever the size. A list needs from two to size numbers:
// with size 3, [1, 2] becomes 1, 2, missing, missing. Sizes above 4 make no sense, as four parts
// are read.
Vec4 FieldSource::asVector(int size, float missing) const
{
    if (isNumber()) {
        const float all = m_node->asFloat();
        return {all, all, all, all};
    }
    const List<FieldSource> parts = items();
    if (parts.count() < 2 || parts.count() > size)
        fail("expected up to " + std::to_string(size) + " numbers");
    const auto part = [&](int i) { return parts.hasIndex(i) ? static_cast<float>(parts[i].asNumber()) : missing; };
    return {part(0), part(1), part(2), part(3)};
}

Color FieldSource::asColor() const
{
    if (isArray()) {
        // Three channels are enough; the alpha is then 1.
        const Vec4 channels = asVector(4, 1);
        return {channels.x, channels.y, channels.z, channels.w};
    }
    const std::optional<Color> color = Color::fromHex(m_node->asString());
    if (!color)
        fail("expected a colour such as \"#ffcc00\"");
    return *color;
}

DataNode FieldSource::asData() const
{
    // Errors from expressions know nothing of the template, so they are thrown again with the file
    // and the place.
    try {
        return m_evaluated ? *m_node : m_context->parameters.fill(*m_node);
    } catch (const Fault& fault) {
        fail(fault.what());
    }
}

List<FieldSource> FieldSource::items() const
{
    if (!isArray() && !isNull())
        fail("expected an array");
    List<FieldSource> sources;
    // The index becomes the last step of the place, which nameInPlace() relies on.
    for (const DataNode& item : m_node->items())
        sources.push_back(inner(item, std::to_string(sources.count())));
    return sources;
}

// Gives one name per member in the order of members(), which operator[] needs to get from a name
// back to its value.
List<std::string> FieldSource::keys() const
{
    if (!isObject() && !isNull())
        fail("expected an object");
    List<std::string> names;
    for (const auto& [key, value] : m_node->members())
        names.push_back(containsText(key, "${") ? inner(DataNode(key), key).asString() : key);
    return names;
}

bool FieldSource::has(std::string_view key) const
{
    return m_node->has(key);
}

FieldSource FieldSource::operator[](std::string_view key) const
{
    if (m_node->isObject() && !m_node->has(key)) {
        // It may have been written with an expression.
        if (const int index = keys().indexOf(key); index >= 0)
            return inner(std::next(m_node->members().begin(), index)->second, std::string(key));
    }
    return inner(m_node->get(key), std::string(key));
}

FieldSource FieldSource::inner(const DataNode& node, const std::string& step) const
{
    if (!m_evaluated)
        return {node, m_context, m_place + "/" + step};

    // What came out of a parameter is final: a "$" in it is just a character.
    FieldSource source = *this;
    source.m_node = &node;
    source.m_place += "/" + step;
    return source;
}

void FieldSource::fail(const std::string& problem) const
{
    throw Fault(m_context->scope->file + ".json at " + (m_place.empty() ? "its root" : m_place) + ": " + problem);
}

// Null, or a "*" path without a match, gives an empty handle; an array is refused even if it has
// one item.
Handle FieldSource::reference(const Wanted& wanted) const
{
    if (isArray())
        fail("expected one reference");
    const List<Handle> found = references(wanted);
    if (found.count() > 1)
        fail("expected one reference");
    return found.empty() ? Handle() : found.front();
}

List<Handle> FieldSource::references(const Wanted& wanted) const
{
    List<Handle> found;
    if (isArray() || isNull()) {
        for (const FieldSource& item : items())
            found.append(item.isNull() ? List<Handle>(1) : item.references(wanted));
        return found;
    }

    std::string componentKey;
    // targets() sets componentKey before the loop body first runs.
    for (const Ref<SceneObject>& object : targets(componentKey)) {
        const Ref<Component> named =
            componentKey.empty() ? nullptr : m_context->builder->componentByKey(object, componentKey);
        if (!componentKey.empty() && !named)
            fail(object->path() + " has no " + componentKey);
        found.push_back(pick(object, wanted, named));
        if (!found.back())
            fail(object->path() + " has no " + typeName(wanted.type));
    }
    return found;
}

List<Ref<SceneObject>> FieldSource::targets(std::string& componentKey) const
{
    const auto start = [&](const std::string& path) {
        return path.starts_with('/') ? m_context->scope->root : m_context->object;
    };

    if (isObject()) {
        const std::string parentPath = has("parent") ? (*this)["parent"].asString() : ".";
        const bool isTemplate = has("template") && (*this)["template"].asBool();
        // Fields of the new object may be read after this source is gone, so the passage gets its
        // own copy of the node and shares ownership of it.
        const Shared<const DataNode> document = makeShared<DataNode>(*m_node);
        return m_context->builder->createInPlace(nameInPlace(), {document.get(), m_context, m_place, document},
            isTemplate ? nullptr : follow(start(parentPath), parentPath, *this).front());
    }

    std::string path = asString();
    // "body/arm:Gun" splits into the path "body/arm" and the key "Gun"; ":Gun" leaves an empty
    // path, which is the field's own object.
    if (const size_t colon = path.rfind(':'); colon != path.npos) {
        componentKey = path.substr(colon + 1);
        path.resize(colon);
    }
    if (!path.starts_with('@'))
        return follow(start(path), path, *this);

    const Ref<SceneObject> other = TemplateBuilder::load(path.substr(1));
    if (!other)
        fail("there is no template \"" + path.substr(1) + "\"");
    return {other};
}

// A place that ends in "arms/2" gives "arms2", so objects made for the items of a list get
// different names.
std::string FieldSource::nameInPlace() const
{
    const std::string last = Files::nameOf(m_place);
    return tryParseInt(last) ? Files::nameOf(Files::folderOf(m_place)) + last : last;
}

} // namespace platform
