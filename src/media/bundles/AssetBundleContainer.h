#pragma once

#include "core/Prelude.h"
#include "platform/routines/RuxoCoroutineBehaviour.h"

namespace platform {
class AssetBundle;
} // namespace platform

namespace casino {

class AssetBundleDownloader;
class AssetBundleMapping;

/// Holds a loaded bundle, and tells whether it is still needed.
class AssetBundleContainer : public RuxoCoroutineBehaviour {
public:
    bool isInUse() const;

    /// While a bundle that needs this one is downloading.
    bool isReferenced() const;

    /// Keeps the bundle for the current scene.
    void touch();

    Shared<AssetBundle> bundle;
    std::string bundleName;
    Shared<AssetBundleMapping> assetBundleMapping;
    /// The scene that last used the bundle. With none it stays for good.
    std::optional<std::string> forLevel;
    List<Ref<AssetBundleDownloader>> referencedBy;
};

} // namespace casino
