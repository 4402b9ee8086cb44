#pragma once

#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

namespace platform {

/// The assets of one downloadable file. docs/bundles.md has the format.
class AssetBundle {
public:
    /// A Fault when the bytes are no bundle.
    explicit AssetBundle(std::string_view bytes);

    List<std::string> assetNames() const { return assets.keys(); }
    /// The asset of that name, followed by its parts.
    List<Value> assetWithSubAssets(const std::string& name) const { return assets.valueOr(name); }
    List<Value> allAssets() const;

private:
    OrderedMap<std::string, List<Value>> assets;
};

} // namespace platform
