#pragma once

#include "platform/base/DataNode.h"
#include "platform/base/Handles.h"
#include "platform/base/OrderedMap.h"

namespace platform {

/// The named values that "$name" and "${expression}" stand for at one place in a template.
class Parameters {
public:
    /// What a piece starts with when it is used from here: the shared values alone.
    Parameters inherited() const;

    void set(std::string_view name, Shared<const DataNode> value) { m_own.set(name, std::move(value)); }
    void share(std::string_view name, Shared<const DataNode> value);

    /// Empty if there is none.
    Shared<const DataNode> find(std::string_view name) const;

    /// The node with its parameters filled in at every depth. A mistake is a Fault.
    DataNode fill(const DataNode& node) const;
    DataNode fillText(std::string_view text) const;

private:
    OrderedMap<std::string, Shared<const DataNode>> m_own;
    OrderedMap<std::string, Shared<const DataNode>> m_shared;
};

} // namespace platform
