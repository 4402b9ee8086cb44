#pragma once

#include "core/Prelude.h"
#include "media/bundles/AssetBundleManager.h"
#include "media/bundles/AssetDelegates.h"
#include "platform/base/Value.h"

namespace casino {

/// The assets that ship with the app.
class BuiltInAssets {
public:
    /// None when the path holds no asset of that kind.
    static Value load(const std::string& path, AssetKind kind);

    /// For a caller that names no kind: JSON counts as a template, and all under "Sounds/" as sounds.
    static Value load(const std::string& path);
};

} // namespace casino
