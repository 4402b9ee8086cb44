#pragma once

#include "core/Prelude.h"

namespace platform {
class Texture;
}

namespace casino {

class Dict;

/// Loads a picture out of the game's bundles for core's material helpers. The bundles are the media's, whose
/// DisplayAsset defines this (media/assets/DisplayAsset.cpp), so a program without it does not link.
struct BundleTextures {
    using Callback = Delegate<void(Shared<Texture>, Shared<Dict>)>;

    /// DisplayAsset::loadTextureFromBundle(path, callback, data).
    static Routine load(std::string path, Callback callback, Shared<Dict> data);
};

} // namespace casino
