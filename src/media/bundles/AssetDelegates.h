#pragma once

#include "core/Prelude.h"
#include "platform/base/Value.h"

namespace casino {

class Dict;

/// A path does not say what it holds, so whoever loads it does.
enum class AssetKind { Template, Text, Texture, Sound, Material };

/// Takes an asset's path, the asset (a scene object, texture or sound) and the caller's own data.
using AssetLoadDelegate = Delegate<void(std::string, Value, Shared<Dict>)>;
using AssetFailDelegate = Delegate<void(std::string, Shared<Dict>)>;

} // namespace casino
