#pragma once

#include "core/Prelude.h"
#include "platform/base/OrderedMap.h"
#include "platform/base/Value.h"

namespace casino {

class JSON;

/// The events of one reply, by their type.
using EventGroup = OrderedMap<std::string, Shared<JSON>>;

using EventDelegate = Delegate<void(Shared<JSON>)>;
using EventDelegateWithParam = Delegate<void(Shared<JSON>, Value)>;
using EventGroupDelegate = Delegate<void(EventGroup)>;

} // namespace casino
