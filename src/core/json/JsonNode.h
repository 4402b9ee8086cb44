#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace casino {

struct JsonMember;

/// One value of a parsed tree. It points into its JsonDocument. A number is kept as the text that it was written as.
class JsonNode {
public:
    enum class Kind : uint8_t { Null, False, True, Text, Array, Object };

    JsonNode() = default;
    JsonNode(Kind kind, const void* data = nullptr, std::size_t size = 0)
        : m_data(data)
        , m_size(static_cast<uint32_t>(size))
        , m_kind(kind)
    {
    }

    Kind kind() const { return m_kind; }
    bool isNull() const { return m_kind == Kind::Null; }
    bool isTrue() const { return m_kind == Kind::True; }
    bool isBool() const { return m_kind == Kind::True || m_kind == Kind::False; }
    bool isText() const { return m_kind == Kind::Text; }
    bool isArray() const { return m_kind == Kind::Array; }
    bool isObject() const { return m_kind == Kind::Object; }

    /// These are empty for a value of another kind.
    std::string_view text() const { return {static_cast<const char*>(m_data), isText() ? m_size : 0}; }
    std::span<const JsonNode> items() const { return {static_cast<const JsonNode*>(m_data), isArray() ? m_size : 0}; }
    std::span<const JsonMember> members() const;

    /// The value of the member of exactly this name, or null.
    const JsonNode* find(std::string_view name) const;

    /// An object with more members than this is followed in memory by their positions, sorted by name.
    static constexpr std::size_t maxUnindexedMembers = 16;

private:
    const void* m_data = nullptr;
    uint32_t m_size = 0;
    Kind m_kind = Kind::Null;
};

struct JsonMember {
    std::string_view name;
    JsonNode value;
};

} // namespace casino
