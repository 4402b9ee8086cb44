#pragma once

// The vocabulary that all of the game is written in.

#include "platform/base/Delegate.h"
#include "platform/base/Handles.h"
#include "platform/base/List.h"
#include "platform/base/Log.h"
#include "platform/base/Reset.h"

#include <cstdint>
#include <optional>
#include <string>

namespace platform {
class Component;
class Routine;
class SceneObject;
class Transform;
template <typename T>
class Description;
} // namespace platform

namespace casino {

using namespace platform;

using GenericDelegate = Delegate<void()>;
using GenericIEnumeratorDelegate = Delegate<Routine()>;

} // namespace casino
