/*
 * Builds the common part of a Facebook result from a raw network reply.
 */
#include "sdk/social/FacebookResults.h"

#include "sdk/json/Json.h"

namespace sdk {

// Text that is not a JSON object gives an empty dictionary, and stays readable in RawResult.
FacebookResultBase::FacebookResultBase(const platform::NetworkReply& reply)
    : Error(reply.error)
    , ResultDictionary(Json::tryDeserializeObject(reply.text).value_or(JsonObject()))
    , RawResult(reply.text)
    , Cancelled(reply.isCancelled)
{
}

} // namespace sdk
