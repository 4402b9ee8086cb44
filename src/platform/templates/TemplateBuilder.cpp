/*
 * Builds the objects of a template in two phases and keeps the finished roots by path. construct()
 * creates the whole tree with its components and only queues their fields; readFields() then reads
 * them, when the objects they refer to exist. Reading may itself create objects through
 * createInPlace(), which queues more fields, or load other templates, each with a builder of its
 * own. A fault during either phase destroys the roots made so far.
 */
#include "platform/templates/TemplateBuilder.h"

#include "platform/scene/World.h"
#include "platform/storage/Resources.h"
#include "platform/templates/ComponentType.h"
#include "platform/templates/Fields.h"

#include <algorithm>

namespace platform {

namespace {

/// Each loaded template's root, followed by the templates that were written inside it.
OrderedMap<std::string, List<Ref<SceneObject>>> loaded;

// Finds an object at any depth of nested arrays. A field with one may create scene objects when it
// is read.
bool holdsObject(const DataNode& node)
{
    return node.isObject() || std::ranges::any_of(node.items(), holdsObject);
}

void forgetLoaded()
{
    loaded.clear();
}

} // namespace

REGISTER_SHUTDOWN(forgetLoaded);

Ref<SceneObject> TemplateBuilder::load(const std::string& path)
{
    // A listed root that is empty doesn't count as loaded and is built again.
    if (const auto* roots = loaded.find(path); roots && roots->front())
        return roots->front();
    const Shared<const DataNode> document = Resources::data(path);
    return document ? build(path, document) : nullptr;
}

Ref<SceneObject> TemplateBuilder::build(const std::string& path, Shared<const DataNode> document)
{
    const Blueprint blueprint = Blueprint::fromFile(path, std::move(document));
    const Ref<SceneObject> root = World::current().createTemplateRoot(blueprint.name);

    // It is listed before its fields are read, so that templates may refer to one another.
    TemplateBuilder builder;
    builder.m_roots.push_back(root);
    loaded.set(path, builder.m_roots);
    try {
        builder.construct(blueprint, root);
        builder.readFields();
    } catch (...) {
        for (const Ref<SceneObject>& unfinished : builder.m_roots)
            destroyNow(unfinished);
        throw;
    }
    // Listed again because createInPlace() may have added roots to m_roots since; heldBy() and
    // unload() need them.
    loaded.set(path, builder.m_roots);
    return root;
}

List<Ref<SceneObject>> TemplateBuilder::heldBy(const std::string& path)
{
    const auto* roots = loaded.find(path);
    if (!roots || roots->empty())
        return {};
    return List<Ref<SceneObject>>(roots->begin() + 1, roots->end());
}

void TemplateBuilder::unload(const std::string& pathPrefix)
{
    for (const std::string& path : loaded.keys()) {
        // The prefix is compared as text: "ui/menu" also unloads "ui/menu2", and an empty one
        // unloads everything.
        if (!path.starts_with(pathPrefix))
            continue;
        for (const Ref<SceneObject>& root : loaded.at(path))
            destroyNow(root);
        loaded.remove(path);
    }
}

// One passage can describe several objects, so a list is returned. Without a parent, each becomes
// a template root and joins m_roots, to be destroyed together with the template. The fields are
// only queued here; the loop in readFields() gets to them.
List<Ref<SceneObject>> TemplateBuilder::createInPlace(
    const std::string& name, const Passage& passage, Ref<SceneObject> parent)
{
    Blueprint holder;
    holder.applyChild(name, passage);

    List<Ref<SceneObject>> made;
    for (const Blueprint& blueprint : holder.children) {
        if (parent)
            made.push_back(SceneObject::create(blueprint.name, parent->transform()));
        else
            made.push_back(m_roots.emplace_back(World::current().createTemplateRoot(blueprint.name)));
        construct(blueprint, made.back());
    }
    return made;
}

// Keys that differ from the type's name are known to the builder alone, so they are searched
// first, limited to this object.
Ref<Component> TemplateBuilder::componentByKey(const Ref<SceneObject>& object, const std::string& key) const
{
    for (const auto& [written, component] : m_keyedComponents) {
        if (written == key && component->sceneObject() == object)
            return component;
    }
    return object->component(key);
}

void TemplateBuilder::construct(const Blueprint& blueprint, const Ref<SceneObject>& object)
{
    object->setTag(blueprint.tag);
    object->setLayer(blueprint.layer.value_or(object->layer()));
    object->setActive(blueprint.active);
    object->transform()->setLocalPosition(blueprint.position);
    object->transform()->setLocalEulerAngles(blueprint.rotation);
    object->transform()->setLocalScale(blueprint.scale);
    // Paths that start with "/" begin at this root, so it must be set before any field is read.
    for (const Shared<TemplateScope>& scope : blueprint.scopes)
        scope->root = object;

    for (const Blueprint::ComponentPlan& plan : blueprint.components) {
        const Ref<Component> component = object->addComponent(plan.type->name());
        if (plan.key != plan.type->name())
            m_keyedComponents.emplace_back(plan.key, component);
        // Fields that may create objects get their own queue, which is emptied first, so that
        // paths in plain fields can lead to those objects.
        for (const auto& [name, passage] : plan.fields)
            (holdsObject(*passage.node) ? m_makingFields : m_plainFields).push_back({component, name, passage});
    }
    for (const Blueprint& child : blueprint.children)
        construct(child, SceneObject::create(child.name, object->transform()));
}

void TemplateBuilder::readFields()
{
    while (!m_makingFields.empty() || !m_plainFields.empty()) {
        // Chosen anew each time, as reading a field can refill either queue.
        auto& queue = m_makingFields.empty() ? m_plainFields : m_makingFields;
        // Taken out before reading, because new fields may be added to the same queue meanwhile.
        const PendingField pending = std::move(queue.front());
        queue.pop_front();
        readField(pending);
    }
}

void TemplateBuilder::readField(const PendingField& pending)
{
    const auto [field, address] = pending.component->componentType()->findField(*pending.component, pending.name);
    if (!field)
        pending.passage.fail("unknown field");

    // The passage's context may be shared by other fields, so the object and the builder are set
    // on a copy.
    const auto context = makeShared<FieldContext>(*pending.passage.context);
    context->object = pending.component->sceneObject();
    context->builder = this;
    field->operations->read(address, FieldSource(*pending.passage.node, context, pending.passage.place));
}

} // namespace platform
