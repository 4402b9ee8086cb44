/*
 * Builds a tree from the leaves up on one stack, pending, which all open containers share. Opening
 * gives the stack's height as a mark, finished values are pushed above it, and closing copies what
 * lies above the mark into the document's memory, drops it from the stack and returns a node for
 * the caller to push into the parent or keep as the root. Calls must therefore nest strictly, with
 * the innermost container closing first.
 */
#include "core/json/JsonDocument.h"

#include <algorithm>
#include <memory>
#include <numeric>

namespace casino {

namespace {

[[noreturn]] void throwRepeatedName(std::string_view name)
{
    throw Fault("A JSON object repeats the name " + std::string(name));
}

// Compares each member with those before it, which is quadratic but runs for 16 members at most.
void checkNames(std::span<const JsonMember> members)
{
    for (auto member = members.begin(); member != members.end(); ++member) {
        if (std::ranges::find(members.begin(), member, member->name, &JsonMember::name) != member)
            throwRepeatedName(member->name);
    }
}

// Sorts positions, not members, so the members keep their order: the names b, a, c give 1, 0, 2.
// Sorting also brings equal names side by side.
void indexNames(std::span<const JsonMember> members, std::span<uint32_t> positions)
{
    const auto nameAt = [members](uint32_t position) { return members[position].name; };
    std::iota(positions.begin(), positions.end(), 0);
    std::ranges::sort(positions, {}, nameAt);
    if (const auto repeat = std::ranges::adjacent_find(positions, {}, nameAt); repeat != positions.end())
        throwRepeatedName(nameAt(*repeat));
}

} // namespace

std::string_view JsonDocument::keep(std::string_view text)
{
    auto* copy = static_cast<char*>(memory.allocate(text.size(), 1));
    text.copy(copy, text.size());
    return {copy, text.size()};
}

std::size_t JsonDocument::open()
{
    if (++depth > maxDepth)
        throw Fault("The JSON is nested too deeply");
    return pending.size();
}

// Stores only the view of the name, so a name must come from keep, or be empty as for array items.
void JsonDocument::push(std::string_view keptName, JsonNode value)
{
    if (++valueCount > maxValues)
        throw Fault("The JSON has too many values");
    pending.push_back({keptName, value});
}

JsonNode JsonDocument::closeArray(std::size_t mark)
{
    const std::span<const JsonMember> contents = contentsSince(mark);
    auto* items = static_cast<JsonNode*>(memory.allocate(contents.size() * sizeof(JsonNode), alignof(JsonNode)));
    std::ranges::transform(contents, items, &JsonMember::value);

    close(mark);
    return {JsonNode::Kind::Array, items, contents.size()};
}

JsonNode JsonDocument::closeObject(std::size_t mark)
{
    const std::span<const JsonMember> contents = contentsSince(mark);
    const std::size_t indexSize = contents.size() > JsonNode::maxUnindexedMembers ? contents.size() : 0;
    // Members and index share one block, with the index right behind the last member, where
    // JsonNode::find looks for it. An object of 17 members adds 17 * 4 = 68 bytes.
    auto* members = static_cast<JsonMember*>(
        memory.allocate(contents.size_bytes() + indexSize * sizeof(uint32_t), alignof(JsonMember)));
    JsonMember* end = std::uninitialized_copy(contents.begin(), contents.end(), members);
    if (indexSize > 0)
        indexNames(contents, {reinterpret_cast<uint32_t*>(end), indexSize});
    else
        checkNames(contents);

    // contents is a view of pending, so this must come after the copying and the name checks.
    close(mark);
    return {JsonNode::Kind::Object, members, contents.size()};
}

std::span<const JsonMember> JsonDocument::contentsSince(std::size_t mark) const
{
    return std::span(pending).subspan(mark);
}

void JsonDocument::close(std::size_t mark)
{
    pending.resize(mark);
    // Once the outermost container is closed, the stack's memory is no longer needed, though the
    // document lives on.
    if (--depth == 0)
        pending.shrink_to_fit();
}

} // namespace casino
