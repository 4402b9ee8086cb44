#pragma once

#include "core/Prelude.h"
#include "server/ServerAction.h"

namespace casino {

/// Asks the server for the buff catalogue. It carries nothing but its type.
class BuffAction : public ServerAction {
public:
    using ServerAction::ServerAction;

    static constexpr const char* GET_STATIC_BUFFS_DATA_ACTION_NAME = "get_static_buffs_data";

    static void getStaticBuffsData();

private:
    void appendSpecificJSON(std::string& builder) const override {}
};

} // namespace casino
