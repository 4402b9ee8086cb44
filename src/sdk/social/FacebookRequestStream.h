/*
 * Declares the interface for friend requests and its Facebook implementation, which holds nothing
 * but the shared wrapper and so remembers nothing from one call to the next.
 */
#pragma once

#include "sdk/services/Qid.h"
#include "sdk/social/FacebookRequest.h"
#include "sdk/social/FacebookResults.h"
#include "sdk/social/IFacebookWrapper.h"

namespace sdk {

/// Sends, lists and deletes requests between friends.
class IFacebookRequestStream {
public:
    virtual ~IFacebookRequestStream() = default;

    /// Without recipients, the network's own selector chooses them.
    virtual Task<SendRequestResult> SendRequest(const std::string& message, const std::optional<JsonObject>& data,
        const std::vector<Snuid>& recipients, const std::string& mfsTitle) = 0;
    virtual Task<GetRequestsResult> GetRequests() = 0;
    virtual Task<Result<FacebookResult>> DeleteRequest(const std::string& requestId) = 0;
};

using FacebookRequestStreamBase = IFacebookRequestStream;

/// The requests of the social network.
class FacebookRequestStream : public FacebookRequestStreamBase {
public:
    explicit FacebookRequestStream(std::shared_ptr<IFacebookWrapper> fb)
        : fb(std::move(fb))
    {
    }

    // An answer without a request id or a recipient list counts as a failure.
    Task<SendRequestResult> SendRequest(const std::string& message, const std::optional<JsonObject>& data,
        const std::vector<Snuid>& recipients, const std::string& mfsTitle) override;
    // One entry that lacks a required field makes the whole call fail.
    Task<GetRequestsResult> GetRequests() override;
    // Takes an id such as the RequestId of a listed request, and succeeds only if the answer says
    // so explicitly.
    Task<Result<FacebookResult>> DeleteRequest(const std::string& requestId) override;

private:
    std::shared_ptr<IFacebookWrapper> fb;
};

} // namespace sdk
