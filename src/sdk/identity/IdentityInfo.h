#pragma once

#include "sdk/services/Qid.h"
#include "sdk/util/Snid.h"
#include "sdk/util/TextForm.h"

namespace sdk {

/// A player id, and the network of the login that has it.
struct PidInfo {
    sdk::Snid Snid{};
    Pid PlayerId;

    std::string ToString() const { return "snid = " + toText(Snid) + ", pid = " + PlayerId.ToString(); }
};

/// A login and its network.
struct QidInfo {
    sdk::Snid Snid{};
    sdk::Qid Qid;

    std::string ToString() const { return "snid = " + toText(Snid) + ", qid = " + Qid.ToString(); }
};

} // namespace sdk
