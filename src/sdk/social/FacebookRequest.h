/*
 * Holds a received friend request and the results of sending and listing requests. Both result
 * types have one constructor for success, which takes the payload, and one for failure, which
 * leaves the payload empty.
 */
#pragma once

#include "sdk/services/Qid.h"
#include "sdk/social/FacebookResults.h"
#include "sdk/util/ExceptionPtr.h"
#include "sdk/util/Result.h"

namespace sdk {

/// A request that a friend has sent to the player.
struct FacebookRequest {
    std::string RequestId;
    std::optional<Snuid> Sender;
    std::string SenderName;
    std::string Message;
    std::optional<Snuid> Recipient;
    platform::DateTime CreatedTime;
    // Empty when the request's data does not parse as a JSON object.
    std::optional<JsonObject> Data;
};

// Check for success before reading the ids, because an empty map alone does not tell a failure.
struct SendRequestResult : Result<FacebookResult> {
    using Map = platform::OrderedMap<Snuid, std::string>;

    explicit SendRequestResult(Map sentRequestIds)
        : SentRequestIds(std::move(sentRequestIds))
    {
    }
    SendRequestResult(
        FacebookResult error, ErrorMessage message, ErrorInfoPtr innerError = {}, ExceptionPtr exception = {})
        : Result(std::move(error), std::move(message), std::move(innerError), std::move(exception))
    {
    }

    /// Each recipient's own id of the request.
    Map SentRequestIds;
};

struct GetRequestsResult : Result<FacebookResult> {
    explicit GetRequestsResult(platform::List<FacebookRequest> requests)
        : Requests(std::move(requests))
    {
    }
    GetRequestsResult(
        FacebookResult error, ErrorMessage message, ErrorInfoPtr innerError = {}, ExceptionPtr exception = {})
        : Result(std::move(error), std::move(message), std::move(innerError), std::move(exception))
    {
    }

    // Empty both after a failure and when Facebook lists no requests.
    platform::List<FacebookRequest> Requests;
};

} // namespace sdk
