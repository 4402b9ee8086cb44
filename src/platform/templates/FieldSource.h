#pragma once

#include "platform/base/List.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace platform {

class DataNode;
struct FieldContext;

/// One value of a template on its way into a field. Asking for it as what it is not fails the template, with an
/// error that names the file and the place.
///
/// A type that reads itself has `static T fromData(const FieldSource&)`, or `static Shared<T> fromData(...)` for an
/// asset that its users share.
class FieldSource {
public:
    FieldSource(const DataNode& node, Shared<const FieldContext> context, std::string place);

    bool isNull() const;
    bool isNumber() const;
    bool isString() const;
    bool isArray() const;
    bool isObject() const;

    bool asBool() const;
    int64_t asInteger() const;
    double asNumber() const;
    std::string asString() const;

    /// [x, y], [x, y, z] or [x, y, z, w]; one number stands for all.
    Vec4 asVector(int size, float missing = 0) const;

    /// "#rrggbb", "#rrggbbaa" or [r, g, b, a].
    Color asColor() const;

    /// The value as plain data, with every parameter filled in.
    DataNode asData() const;

    List<FieldSource> items() const;
    List<std::string> keys() const;
    bool has(std::string_view key) const;

    /// A null source when there is no such member.
    FieldSource operator[](std::string_view key) const;

    [[noreturn]] void fail(const std::string& problem) const;

    /// What a reference field wants: the scene object itself if `cast` is null, else the component that it accepts.
    struct Wanted {
        void* (*cast)(Component*);
        const std::type_info& type;
    };

    Handle reference(const Wanted& wanted) const;

    /// An array of references, a path that ends in "*", or a repeated object made in place.
    List<Handle> references(const Wanted& wanted) const;

private:
    FieldSource inner(const DataNode& node, const std::string& step) const;
    List<Ref<SceneObject>> targets(std::string& componentKey) const;

    /// The field's name, followed by the index for an item of a list.
    std::string nameInPlace() const;

    const DataNode* m_node;
    Shared<const DataNode> m_evaluated;
    Shared<const FieldContext> m_context;
    std::string m_place;
};

} // namespace platform
