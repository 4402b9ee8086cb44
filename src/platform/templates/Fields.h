/*
 * Connects C++ members with template values through functions chosen at compile time by the
 * member's type. A class lists its members in describe(), membersOf() collects them once, and each
 * Field carries an offset and the three operations of its type. FieldType does the typed work and
 * recurses through handles, lists, maps and optionals until it reaches plain values. Reading takes
 * values from a FieldSource; copying is an assign followed by a remap, which turns references
 * towards the copied objects.
 */
#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/OrderedMap.h"
#include "platform/templates/FieldSource.h"

namespace platform {

class Copier;

/// Points the handle at the copy of its target, if the target is being copied.
void remapHandle(Handle& handle, const Copier& copier);

/// A member that templates set and copies carry over.
struct Field {
    // Plain function pointers let fields of different types share one list. The caller must pass
    // the address of a member of exactly the type they were made for.
    struct Operations {
        void (*read)(void* field, const FieldSource& source);
        void (*assign)(void* field, const void* from);
        void (*remap)(void* field, const Copier& copier);
    };

    // The pointer is kept, not the characters, so the name must outlive the list; a string literal
    // does.
    const char* name;
    std::ptrdiff_t offset;
    const Operations* operations;
};

/// A member function that can be called by name, with one argument or none.
struct Method {
    const char* name;
    bool (*accepts)(const Value& argument);
    // Gets the Method itself, and so can reach the function stored in it.
    Routine (*call)(void* object, const Method& method, const Value& argument);
    uintptr_t function[2];
};

/// What a class's describe() lists.
struct Members {
    void addField(const char* name, std::ptrdiff_t offset, const Field::Operations* operations);
    void addMethod(const Method& method);

    /// For a plain struct.
    void read(void* object, const FieldSource& source) const;
    void remap(void* object, const Copier& copier) const;

    List<Field> fields;
    List<Method> methods;
};

template <typename T>
concept Described = requires(Description<T>& type) { T::describe(type); };

// describe() runs at the first call for each type, and the result is kept in a static, so the
// returned reference stays valid.
template <Described T>
const Members& membersOf()
{
    static const Members members = [] {
        Members described;
        Description<T> type(described);
        T::describe(type);
        return described;
    }();
    return members;
}

template <typename T>
concept ReadsItself = requires(const FieldSource& source) { T::fromData(source); };

/// How a type is read from a template, and how the references inside it follow a copy.
template <typename T>
struct FieldType {
    // The order of the tests matters. A type with both fromData() and describe() reads itself;
    // bool comes before the integers, as it is an integral type too; enums with names come before
    // other enums, so that they accept a name as well as a number.
    static void read(T& value, const FieldSource& source)
    {
        if constexpr (ReadsItself<T>)
            value = T::fromData(source);
        else if constexpr (Described<T>)
            membersOf<T>().read(&value, source);
        else if constexpr (std::is_same_v<T, bool>)
            value = source.asBool();
        else if constexpr (NamedEnum<T>)
            value = source.isString() ? byName(source) : static_cast<T>(source.asInteger());
        else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>)
            value = static_cast<T>(source.asInteger());
        else if constexpr (std::is_floating_point_v<T>)
            value = static_cast<T>(source.asNumber());
        else
            readField(value, source);
    }

    // Types without describe() are left as they are, since no references are known in them.
    static void remap(T& value, const Copier& copier)
    {
        if constexpr (Described<T>)
            membersOf<T>().remap(&value, copier);
    }

private:
    static T byName(const FieldSource& source)
    {
        const std::optional<T> value = enumFromName<T>(source.asString());
        if (!value)
            source.fail("unknown value \"" + source.asString() + "\"");
        return *value;
    }
};

// Other types can join these with a readField() in their own namespace.
void readField(std::string& value, const FieldSource& source);
void readField(Vec2& value, const FieldSource& source);
void readField(Vec3& value, const FieldSource& source);
void readField(Vec4& value, const FieldSource& source);
void readField(Color& value, const FieldSource& source);
void readField(Rect& value, const FieldSource& source);
void readField(Value& value, const FieldSource& source);

template <typename T, bool Owns>
struct FieldType<TypedHandle<T, Owns>> {
    using Plain = std::remove_const_t<T>;

    /// A Shared of a plain class holds an asset or a struct of its own; every other handle refers into the scene.
    static constexpr bool isReference = !Owns || std::is_base_of_v<Component, T> || std::is_same_v<T, SceneObject>;

    static FieldSource::Wanted wanted()
    {
        if constexpr (std::is_same_v<T, SceneObject>)
            return {nullptr, typeid(T)};
        else
            return {[](Component* component) -> void* { return dynamic_cast<T*>(component); }, typeid(T)};
    }

    // The void pointer was made from a T*, so casting it back to T* is exact even where T isn't at
    // the start of the component.
    static TypedHandle<T, Owns> typed(const Handle& found)
    {
        return {found.lifetime(), static_cast<T*>(found.address())};
    }

    static void read(TypedHandle<T, Owns>& value, const FieldSource& source)
    {
        if (source.isNull()) {
            value = nullptr;
        } else if constexpr (isReference) {
            value = typed(source.reference(wanted()));
        } else if constexpr (ReadsItself<Plain>) {
            value = Plain::fromData(source);
        } else {
            // A fresh object each time: fields the template leaves out have their defaults, not
            // what the old value held.
            value = makeShared<T>();
            FieldType<T>::read(*value, source);
        }
    }

    static void remap(TypedHandle<T, Owns>& value, const Copier& copier)
    {
        if constexpr (isReference) {
            remapHandle(value, copier);
        } else if constexpr (!ReadsItself<Plain>) {
            // After an assign, the copy and the original point to the same struct. It is
            // duplicated before its references are changed, or the original would follow the copy.
            // Types that read themselves stay shared.
            if (value) {
                value = makeShared<T>(*value);
                FieldType<T>::remap(*value, copier);
            }
        }
    }
};

template <typename T>
struct FieldType<List<T>> {
    static void read(List<T>& values, const FieldSource& source)
    {
        values.clear();
        // True only if isReference exists and is true. References are resolved for the whole list
        // and not item by item, because one "*" path can yield several elements and a single path
        // needs no array around it.
        if constexpr (requires { requires FieldType<T>::isReference; }) {
            for (const Handle& found : source.references(FieldType<T>::wanted()))
                values.push_back(FieldType<T>::typed(found));
        } else {
            for (const FieldSource& item : source.items()) {
                T value{};
                FieldType<T>::read(value, item);
                values.push_back(std::move(value));
            }
        }
    }

    static void remap(List<T>& values, const Copier& copier)
    {
        // Numbers and enums hold no references, so their lists are skipped.
        if constexpr (std::is_class_v<T>) {
            for (T& value : values)
                FieldType<T>::remap(value, copier);
        }
    }
};

template <typename T>
struct FieldType<OrderedMap<std::string, T>> {
    static void read(OrderedMap<std::string, T>& values, const FieldSource& source)
    {
        values.clear();
        // Indexing creates a default entry, which is then read in place. The map is cleared first,
        // so old entries don't mix with the template's.
        for (const std::string& key : source.keys())
            FieldType<T>::read(values[key], source[key]);
    }

    static void remap(OrderedMap<std::string, T>& values, const Copier& copier)
    {
        for (auto& entry : values)
            FieldType<T>::remap(entry.second, copier);
    }
};

template <typename T>
struct FieldType<std::optional<T>> {
    static void read(std::optional<T>& value, const FieldSource& source)
    {
        // Null leaves the optional empty; otherwise a new value is made before reading, so nothing
        // of the old one remains.
        value.reset();
        if (!source.isNull())
            FieldType<T>::read(value.emplace(), source);
    }

    static void remap(std::optional<T>& value, const Copier& copier)
    {
        if (value)
            FieldType<T>::remap(*value, copier);
    }
};

// One constant table per type; a Field just points to it. The casts from void* have to name the
// same T as the member at the field's offset.
template <typename T>
inline constexpr Field::Operations fieldOperations = {
    [](void* field, const FieldSource& source) { FieldType<T>::read(*static_cast<T*>(field), source); },
    [](void* field, const void* from) { *static_cast<T*>(field) = *static_cast<const T*>(from); },
    [](void* field, const Copier& copier) { FieldType<T>::remap(*static_cast<T*>(field), copier); },
};

} // namespace platform
