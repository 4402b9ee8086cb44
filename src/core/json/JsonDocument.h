#pragma once

#include "core/Prelude.h"
#include "core/json/JsonNode.h"

#include <memory_resource>

namespace casino {

/// The memory of one value tree, which a reader builds from the leaves up and which is freed in one piece.
///
/// A container's contents are pushed one by one and then closed, so memory is only ever taken for values that were
/// really read, whatever a damaged count claims.
class JsonDocument : public Counted {
public:
    static constexpr int maxDepth = 256;
    static constexpr std::size_t maxValues = 8'000'000;

    /// Copies text into the document.
    std::string_view keep(std::string_view text);
    static JsonNode textNode(std::string_view kept) { return {JsonNode::Kind::Text, kept.data(), kept.size()}; }

    /// Opening gives the mark to close with. Throws a Fault on too deep a nesting, too many values or a repeated name.
    std::size_t open();
    void push(std::string_view keptName, JsonNode value);
    JsonNode closeArray(std::size_t mark);
    JsonNode closeObject(std::size_t mark);

    JsonNode root;

private:
    std::span<const JsonMember> contentsSince(std::size_t mark) const;
    void close(std::size_t mark);

    std::pmr::monotonic_buffer_resource memory;
    std::vector<JsonMember> pending;
    std::size_t valueCount = 0;
    int depth = 0;
};

} // namespace casino
