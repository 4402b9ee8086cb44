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

    /// The requests whose parameters travel under one key of the call, which each transport names in its own way.
    enum class WrappedRequest {
        ScreenPurchase,
        CreatePurchase,
        FinishPurchase,
        FailPurchase,
        VirtualTransaction,
        VirtualTransactions,
        RevertTransactions,
        PrepareIncentive,
        ApplyIncentive,
        StoreCounters,
        RecordEvents,
    };

    void ScreenIAPPurchase(JsonMap p, RemoteListener l) override { SendWrapped(WrappedRequest::ScreenPurchase, p, l); }
    void CreateIAPPurchase(JsonMap p, RemoteListener l) override { SendWrapped(WrappedRequest::CreatePurchase, p, l); }
    void FinishIAPPurchase(JsonMap p, RemoteListener l) override { SendWrapped(WrappedRequest::FinishPurchase, p, l); }
    void FailIAPPurchase(JsonMap p, RemoteListener l) override { SendWrapped(WrappedRequest::FailPurchase, p, l); }
    void CreateVirtualTransaction(JsonMap p, RemoteListener l) override
    {
        SendWrapped(WrappedRequest::VirtualTransaction, p, l);
    }
    void CreateVirtualTransactions(JsonList p, RemoteListener l) override
    {
        SendWrapped(WrappedRequest::VirtualTransactions, p, l);
    }
    void RevertTransactions(JsonMap p, RemoteListener l) override
    {
        SendWrapped(WrappedRequest::RevertTransactions, p, l);
    }
    void PrepareIncentive(JsonMap p, RemoteListener l) override { SendWrapped(WrappedRequest::PrepareIncentive, p, l); }
    void ApplyIncentive(JsonMap p, RemoteListener l) override { SendWrapped(WrappedRequest::ApplyIncentive, p, l); }
    void StoreCounters(JsonMap p, RemoteListener l) override { SendWrapped(WrappedRequest::StoreCounters, p, l); }
    void RecordEvents(JsonList p, RemoteListener l) override { SendWrapped(WrappedRequest::RecordEvents, p, l); }

protected:
    /// Sends the parameters of one of those requests under the key, and to the address, that this transport gives it.
    virtual void SendWrapped(WrappedRequest request, platform::Value parameters, const RemoteListener& listener) = 0;

private:
    bool airplaneMode = false;
    std::mutex RemoteServiceLock;
    bool remoteServiceStopped = false;
};

} // namespace economy
