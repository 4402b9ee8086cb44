#pragma once

#include "economy/remote/RemoteService.h"

#include <cstdint>
#include <mutex>
#include <string>

namespace economy {

/// What both transports share: the rejection code, the airplane-mode switch and the acknowledged messages that
/// start-up data and account fetches report.
class AbstractRemoteService : public RemoteService {
public:
    static constexpr int32_t SERVER_REJECTED_REQUEST_CODE = 428;

    int32_t GetServerRejectedRequestCode() override { return SERVER_REJECTED_REQUEST_CODE; }
    void Initialize() override {}
    void OnDispose() override {}
    /// While stopped, requests are not sent and their answers are dropped.
    void Stop() override;
    void Start() override;
    bool IsRemoteServiceStopped() override;

    /// Neither transport reads it: requests go out regardless.
    bool AirplaneMode() const { return airplaneMode; }
    void SetAirplaneMode(bool value) { airplaneMode = value; }

    /// The codes of the messages the player has seen, joined by ","; none while the client's copy is stale or absent,
    /// so that the server does not trust it.
    static std::string GetAcknowledgePlayerMessageCodes();

private:
    bool airplaneMode = false;
    std::mutex RemoteServiceLock;
    bool remoteServiceStopped = false;
};

} // namespace economy
