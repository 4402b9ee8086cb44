#pragma once

#include "platform/templates/FieldSource.h"
#include "platform/templates/Parameters.h"

namespace platform {

class TemplateBuilder;

/// One use of one template file.
struct TemplateScope {
    std::string file;

    /// The use from which this one was reached.
    Shared<const TemplateScope> outer;

    /// The object that the file's root became, where its absolute paths begin.
    Ref<SceneObject> root;
};

/// Where a value was written, which decides what its parameters and paths mean.
struct FieldContext {
    Parameters parameters;
    Shared<TemplateScope> scope;

    /// These are set once the value's object has been built.
    Ref<SceneObject> object;
    Ref<TemplateBuilder> builder;
};

/// A part of a template file, with its context and its place in that file.
struct Passage {
    const DataNode* node;
    Shared<const FieldContext> context;
    std::string place;

    /// Keeps the node alive.
    Shared<const DataNode> document;

    Passage operator[](const std::string& key) const;
    FieldSource source() const { return {*node, context, place}; }
    [[noreturn]] void fail(const std::string& problem) const { source().fail(problem); }
};

/// An object of a template after `extends`, overrides and `repeat` have been worked out, before it is built.
struct Blueprint {
    struct ComponentPlan {
        std::string key;
        const ComponentType* type;
        OrderedMap<std::string, Passage> fields;
    };

    /// The whole of a template file.
    static Blueprint fromFile(const std::string& path, Shared<const DataNode> document);

    /// Adds or overrides what one entry of "children" describes: no object, one, or a repeated set.
    void applyChild(const std::string& key, const Passage& passage);

    std::string key;
    std::string name;
    std::string tag;
    std::optional<int> layer;
    bool active = true;
    Vec3 position;
    Vec3 rotation;
    Vec3 scale = Vec3::one();
    List<ComponentPlan> components;
    List<Blueprint> children;

    /// The files whose root this object is.
    List<Shared<TemplateScope>> scopes;

private:
    void applyFile(const std::string& path, Shared<const DataNode> document, FieldContext context);
    void apply(Passage passage, bool isFileRoot);
    void applyBase(const std::string& path, const Passage& passage, bool isFileRoot);
    void applyProperty(const std::string& property, const Passage& value);
    void applyComponent(const std::string& key, const Passage& passage);
    void applyRepeat(const std::string& key, const Passage& passage);
    Blueprint& child(const std::string& path, const Passage& passage);
};

/// A layer given by its number, or by its name in content/layers.json.
int readLayer(const FieldSource& source);

} // namespace platform
