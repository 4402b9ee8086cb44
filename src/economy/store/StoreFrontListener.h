#pragma once

#include "platform/scene/Component.h"

namespace economy {

/// Receives the platform store's callbacks, on the object of its name.
// TODO(feature): it receives nothing yet.
class StoreFrontListener : public platform::Component {
public:
    static constexpr const char* OBJECT_NAME = "StoreFrontListener";
};

} // namespace economy
