#pragma once

#include <optional>
#include <string>

namespace sdk {

/// The five-level classification of a tracking call.
struct Taxonomy {
    using Level = std::optional<std::string>;

    /// Leaves out the levels that are not set.
    std::string ToString() const;
    size_t GetHashCode() const;
    bool operator==(const Taxonomy&) const = default;

    Level Kingdom;
    Level Phylum;
    Level Class;
    Level Family;
    Level Genus;
};

} // namespace sdk
