/*
 * Keeps each node in two places: a vector holding the insertion order, and hash buckets whose
 * chains run through the nodes themselves. Adding and unlinking update both. There are at least as
 * many buckets as nodes, and their count is zero or a power of two.
 */
#include "platform/base/OrderedIndex.h"

#include "platform/base/Fault.h"

#include <algorithm>
#include <cstdint>

namespace platform {

OrderedIndex::OrderedIndex() = default;
OrderedIndex::~OrderedIndex() = default;

OrderedIndex::Node* OrderedIndex::nodeAt(long long position) const
{
    const auto count = static_cast<long long>(order.size());
    if (position < 0 || position >= count)
        throwIndexFault(position, count);
    return order[position];
}

OrderedIndex::Node* OrderedIndex::bucketOf(std::size_t hash) const
{
    return buckets.empty() ? nullptr : buckets[bucketNumber(hash)];
}

void OrderedIndex::append(Node* node)
{
    constexpr std::size_t firstBucketCount = 8;
    // The table grows from 0 to 8, 16, 32 buckets. A node's bucket depends on the count, so
    // existing nodes are linked afresh, before the new one joins the order; otherwise it would be
    // linked twice and its chain would loop.
    if (order.size() == buckets.size()) {
        buckets.assign(std::max(firstBucketCount, buckets.size() * 2), nullptr);
        order.reserve(buckets.size());
        for (Node* existing : order)
            link(existing);
    }
    order.push_back(node);
    link(node);
}

// The node must be in the index, as the walk along its chain has no other end. Later nodes move
// down one position.
void OrderedIndex::unlink(Node* node)
{
    Node** slot = &buckets[bucketNumber(node->hash)];
    while (*slot != node)
        slot = &(*slot)->nextInBucket;
    *slot = node->nextInBucket;
    order.erase(std::find(order.begin(), order.end(), node));
}

void OrderedIndex::swap(OrderedIndex& other) noexcept
{
    order.swap(other.order);
    buckets.swap(other.buckets);
}

std::size_t OrderedIndex::bucketNumber(std::size_t hash) const
{
    // Integers and addresses hash to themselves, so their low bits alone would crowd a few buckets.
    constexpr std::uint64_t goldenRatio = 0x9E3779B97F4A7C15;
    // The mask works as a remainder just because the count is a power of two.
    return (hash * goldenRatio >> 32) & (buckets.size() - 1);
}

void OrderedIndex::link(Node* node)
{
    Node*& head = buckets[bucketNumber(node->hash)];
    node->nextInBucket = head;
    head = node;
}

} // namespace platform
