#pragma once

#include "platform/base/List.h"

#include <cstdint>
#include <initializer_list>
#include <list>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace platform {

/// A JSON tree that is copied like a value and keeps an object's members in the order in which they were added.
/// A reference to a member stays good while other members come and go; one to an array's item does not.
class DataNode {
public:
    using Member = std::pair<std::string, DataNode>;
    using Members = std::list<Member>;

    DataNode();
    DataNode(std::nullptr_t);
    DataNode(const char* value);
    DataNode(std::string value);
    DataNode(std::string_view value);

    template <typename T>
        requires std::is_arithmetic_v<T>
    DataNode(T value)
        : DataNode()
    {
        if constexpr (std::is_floating_point_v<T>) {
            kind = Kind::Real;
            real = value;
        } else {
            kind = std::is_same_v<T, bool> ? Kind::Bool : Kind::Integer;
            integer = static_cast<int64_t>(value);
        }
    }

    template <typename T>
    DataNode(const List<T>& values)
        : DataNode(array())
    {
        for (const T& value : values)
            push(value);
    }

    DataNode(const DataNode& other);
    DataNode(DataNode&& other) noexcept;
    DataNode& operator=(DataNode other) noexcept;
    ~DataNode();

    static DataNode object(std::initializer_list<Member> members = {});
    static DataNode array(std::initializer_list<DataNode> items = {});

    /// Throws a Fault that gives the line and column of the first mistake. Of two equal keys the later value holds.
    static DataNode parse(std::string_view text);
    /// The tree as JSON on one line.
    std::string toText() const;

    bool isNull() const { return kind == Kind::Null; }
    bool isBool() const { return kind == Kind::Bool; }
    bool isInteger() const { return kind == Kind::Integer; }
    bool isNumber() const { return kind == Kind::Integer || kind == Kind::Real; }
    bool isString() const { return kind == Kind::String; }
    bool isArray() const { return kind == Kind::Array; }
    bool isObject() const { return kind == Kind::Object; }

    // Each gives the fallback for a node of another kind. Numbers convert among themselves, and saturate.
    bool asBool(bool fallback = false) const;
    int asInt(int fallback = 0) const;
    int64_t asLong(int64_t fallback = 0) const;
    double asDouble(double fallback = 0) const;
    float asFloat(float fallback = 0) const { return static_cast<float>(asDouble(fallback)); }
    std::string asString(std::string_view fallback = {}) const;

    /// A null node when there is no such member or item.
    const DataNode& operator[](std::string_view key) const;
    const DataNode& operator[](int index) const;
    /// Adds the member if it is absent, making a null node an object first. To only look, use get().
    DataNode& operator[](std::string_view key);
    DataNode& operator[](int index);
    const DataNode& get(std::string_view key) const { return (*this)[key]; }

    bool has(std::string_view key) const;
    bool remove(std::string_view key);
    /// Appends an item, making a null node an array first.
    DataNode& push(DataNode item);
    /// Lays another tree over this one: objects merge member by member, anything else is replaced.
    void merge(const DataNode& overlay);

    /// The number of items or members.
    int size() const;
    /// Empty unless the node is an array.
    const List<DataNode>& items() const { return itemList; }
    List<DataNode>& items() { return itemList; }
    /// Empty unless the node is an object.
    const Members& members() const { return memberList; }
    Members& members() { return memberList; }

    bool operator==(const DataNode& other) const;

private:
    enum class Kind : uint8_t { Null, Bool, Integer, Real, String, Array, Object };

    const DataNode* find(std::string_view key) const;
    void become(Kind container);
    void write(std::string& out) const;

    Kind kind = Kind::Null;
    int64_t integer = 0;
    double real = 0;
    std::string string;
    List<DataNode> itemList;
    Members memberList;
};

} // namespace platform
