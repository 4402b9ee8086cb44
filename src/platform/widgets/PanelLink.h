#pragma once

#include "platform/base/Handles.h"

namespace platform {

class Component;
class Panel;

/// Remembers the nearest panel on or above a component's object, since it is asked for on every draw.
class PanelLink {
public:
    Ref<Panel> find(const Component& owner);
    /// For when the owner has moved in the tree.
    void forget() { searchedAt = -1; }

private:
    Ref<Panel> panel;
    int searchedAt = -1;
};

} // namespace platform
