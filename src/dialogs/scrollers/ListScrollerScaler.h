#pragma once

#include "core/Prelude.h"
#include "platform/scene/Component.h"

namespace casino {

/// Marks the part of a list panel that is scaled in and out.
class ListScrollerScaler : public Component {
public:
    static void describe(Description<ListScrollerScaler>& type);
};

} // namespace casino
