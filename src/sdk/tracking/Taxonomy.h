#pragma once

#include <optional>
#include <string>

namespace sdk {

/// The five-level classification of a tracking call.
// TODO(tracking): its hash and its text form are missing.
struct Taxonomy {
    using Level = std::optional<std::string>;

    Level Kingdom;
    Level Phylum;
    Level Class;
    Level Family;
    Level Genus;
};

} // namespace sdk
