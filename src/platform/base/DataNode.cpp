#include "platform/base/DataNode.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace platform {

namespace {

const DataNode& nullNode()
{
    static const DataNode node;
    return node;
}

void writeString(std::string& out, const std::string& text)
{
    constexpr char hexDigits[] = "0123456789abcdef";
    out += '"';
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            out += '\\';
            out += letter;
        } else if (letter == '\n') {
            out += "\\n";
        } else if (static_cast<unsigned char>(letter) < ' ') {
            out += "\\u00";
            out += hexDigits[letter >> 4];
            out += hexDigits[letter & 15];
        } else {
            out += letter;
        }
    }
    out += '"';
}

void writeReal(std::string& out, double value)
{
    if (!std::isfinite(value)) {
        out += "null";
        return;
    }
    // A whole number reads back as an integer, which has no negative zero: keep its point so that it stays a real.
    if (value == 0 && std::signbit(value)) {
        out += "-0.0";
        return;
    }
    char digits[32];
    out.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

} // namespace

DataNode::DataNode() = default;
DataNode::DataNode(std::nullptr_t) {}
DataNode::DataNode(const DataNode& other) = default;
DataNode::DataNode(DataNode&& other) noexcept = default;
DataNode::~DataNode() = default;

DataNode::DataNode(const char* value)
    : DataNode(std::string(value))
{
}

DataNode::DataNode(std::string_view value)
    : DataNode(std::string(value))
{
}

DataNode::DataNode(std::string value)
    : kind(Kind::String)
    , string(std::move(value))
{
}

// Taken by value, so that a node can be given one of its own descendants.
DataNode& DataNode::operator=(DataNode other) noexcept
{
    kind = other.kind;
    integer = other.integer;
    real = other.real;
    string.swap(other.string);
    itemList.swap(other.itemList);
    memberList.swap(other.memberList);
    return *this;
}

DataNode DataNode::object(std::initializer_list<Member> members)
{
    DataNode node;
    node.kind = Kind::Object;
    for (const auto& [key, value] : members)
        node[key] = value;
    return node;
}

DataNode DataNode::array(std::initializer_list<DataNode> items)
{
    DataNode node;
    node.kind = Kind::Array;
    node.itemList.assign(items);
    return node;
}

bool DataNode::asBool(bool fallback) const
{
    return isBool() ? integer != 0 : fallback;
}

int DataNode::asInt(int fallback) const
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<int64_t>(asLong(fallback), Limits::min(), Limits::max()));
}

int64_t DataNode::asLong(int64_t fallback) const
{
    using Limits = std::numeric_limits<int64_t>;
    if (isInteger())
        return integer;
    if (!isNumber() || std::isnan(real))
        return fallback;
    if (std::abs(real) >= static_cast<double>(Limits::max()))
        return real > 0 ? Limits::max() : Limits::min();
    return static_cast<int64_t>(real);
}

double DataNode::asDouble(double fallback) const
{
    if (!isNumber())
        return fallback;
    return isInteger() ? static_cast<double>(integer) : real;
}

std::string DataNode::asString(std::string_view fallback) const
{
    return isString() ? string : std::string(fallback);
}

const DataNode* DataNode::find(std::string_view key) const
{
    for (const Member& member : memberList) {
        if (member.first.size() == key.size() && member.first == key)
            return &member.second;
    }
    return nullptr;
}

const DataNode& DataNode::operator[](std::string_view key) const
{
    const DataNode* found = find(key);
    return found ? *found : nullNode();
}

const DataNode& DataNode::operator[](int index) const
{
    return itemList.hasIndex(index) ? itemList[index] : nullNode();
}

DataNode& DataNode::operator[](std::string_view key)
{
    become(Kind::Object);
    if (const DataNode* found = find(key))
        return const_cast<DataNode&>(*found);
    return memberList.emplace_back(key, DataNode()).second;
}

DataNode& DataNode::operator[](int index)
{
    return itemList[index];
}

void DataNode::become(Kind container)
{
    if (isNull())
        kind = container;
    if (kind != container)
        throw Fault(container == Kind::Array ? "The data node is not an array" : "The data node is not an object");
}

bool DataNode::has(std::string_view key) const
{
    return find(key) != nullptr;
}

bool DataNode::remove(std::string_view key)
{
    return memberList.remove_if([key](const Member& member) { return member.first == key; }) > 0;
}

DataNode& DataNode::push(DataNode item)
{
    become(Kind::Array);
    return itemList.emplace_back(std::move(item));
}

void DataNode::merge(const DataNode& overlay)
{
    if (!isObject() || !overlay.isObject()) {
        *this = overlay;
        return;
    }
    for (const auto& [key, value] : overlay.memberList)
        (*this)[key].merge(value);
}

int DataNode::size() const
{
    return static_cast<int>(isObject() ? memberList.size() : itemList.size());
}

bool DataNode::operator==(const DataNode& other) const
{
    if (kind != other.kind)
        return isNumber() && other.isNumber() && asDouble() == other.asDouble();
    return integer == other.integer && real == other.real && string == other.string && itemList == other.itemList
        && memberList == other.memberList;
}

std::string DataNode::toText() const
{
    std::string text;
    write(text);
    return text;
}

void DataNode::write(std::string& out) const
{
    const char* separator = "";
    switch (kind) {
    case Kind::Null:
        out += "null";
        break;
    case Kind::Bool:
        out += integer ? "true" : "false";
        break;
    case Kind::Integer:
        out += std::to_string(integer);
        break;
    case Kind::Real:
        writeReal(out, real);
        break;
    case Kind::String:
        writeString(out, string);
        break;
    case Kind::Array:
        out += '[';
        for (const DataNode& item : itemList) {
            out += std::exchange(separator, ",");
            item.write(out);
        }
        out += ']';
        break;
    case Kind::Object:
        out += '{';
        for (const auto& [key, value] : memberList) {
            out += std::exchange(separator, ",");
            writeString(out, key);
            out += ':';
            value.write(out);
        }
        out += '}';
        break;
    }
}

} // namespace platform
