#pragma once

#include <cstddef>
#include <vector>

namespace platform {

/// The untyped half of OrderedMap: it keeps nodes in insertion order and in hash buckets, and owns none of them.
class OrderedIndex {
public:
    struct Node {
        std::size_t hash = 0;
        Node* nextInBucket = nullptr;
    };

    OrderedIndex();
    OrderedIndex(const OrderedIndex&) = delete;
    OrderedIndex& operator=(const OrderedIndex&) = delete;
    ~OrderedIndex();

    std::size_t size() const { return order.size(); }
    Node* nodeAt(long long position) const;
    Node* bucketOf(std::size_t hash) const;

    void append(Node* node);
    void unlink(Node* node);
    void swap(OrderedIndex& other) noexcept;

private:
    std::size_t bucketNumber(std::size_t hash) const;
    void link(Node* node);

    std::vector<Node*> order;
    std::vector<Node*> buckets;
};

} // namespace platform
