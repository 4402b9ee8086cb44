#pragma once

#include "core/Prelude.h"

namespace platform {
class Texture;
}

namespace casino {

class Dict;

/// Loads a picture out of the game's bundles for core's material helpers. The bundles are the media's, whose
/// DisplayAsset answers this as the program starts; unanswered, nothing is loaded and the callback is not called.
struct BundleTextures {
    using Callback = Delegate<void(Shared<Texture>, Shared<Dict>)>;

    /// DisplayAsset::loadTextureFromBundle(path, callback, data).
    static inline Routine (*loadOf)(std::string path, Callback callback, Shared<Dict> data) = nullptr;
};

} // namespace casino
