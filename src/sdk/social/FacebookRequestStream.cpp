/*
 * Sends, lists and deletes Facebook app requests, each as one call to the wrapper followed by a
 * reader function that turns the raw answer into a typed result. Sending goes through AppRequest,
 * whose callback is bridged to a task; listing and deleting are Graph queries. The readers check
 * Facebook's error text before the content, and the two that parse JSON catch exceptions and
 * return them as failed results, so a malformed answer does not throw to the caller.
 */
#include "sdk/social/FacebookRequestStream.h"

#include "sdk/json/CollectionsUtil.h"
#include "sdk/json/Json.h"
#include "sdk/logging/Logger.h"
#include "sdk/net/WebMethod.h"
#include "sdk/util/ExceptionPtr.h"

namespace sdk {

using namespace CollectionsUtil;

namespace {

using StreamLog = Log<FacebookRequestStream>;

SendRequestResult readSent(const IFacebookAppRequestResult& answer)
{
    if (!answer.Error.empty())
        return {FacebookResult(answer), answer.Error};
    // Both are needed to build the ids below. A recipient list that is present but empty passes,
    // and gives a success with no ids.
    if (answer.RequestID.empty() || !answer.To)
        return {FacebookResult(answer), "AppRequest result does not contain necessary data."};

    SendRequestResult::Map sent;
    // The id differs for each recipient: request 12 sent to user 34 becomes 12_34.
    for (const std::string& id : *answer.To)
        sent.set(Snuid(id), platform::formatText("{0}_{1}", answer.RequestID, id));
    return SendRequestResult(std::move(sent));
}

// Apart from data, a missing field throws and so fails the whole list in readRequests.
FacebookRequest readRequest(const JsonObject& entry)
{
    const JsonObject& sender = GetDictionaryOrThrow(entry, "from");
    // Designated initialisers have to follow the order of the fields in FacebookRequest.
    return {
        .RequestId = GetStringOrThrow(entry, "id"),
        .Sender = Snuid(GetStringOrThrow(sender, "id")),
        .SenderName = GetStringOrThrow(sender, "name"),
        .Message = GetStringOrThrow(entry, "message"),
        .Recipient = Snuid(GetStringOrThrow(GetDictionaryOrThrow(entry, "to"), "id")),
        .CreatedTime = platform::DateTime::parse(GetStringOrThrow(entry, "created_time")),
        .Data = Json::tryDeserializeObject(GetString(entry, "data")),
    };
}

GetRequestsResult readRequests(const IFacebookGraphResult& answer)
{
    if (!answer.Error.empty())
        return {FacebookResult(answer), answer.Error};
    StreamLog::Trace("GetRequests response: {0}", answer.RawResult);
    try {
        const JsonObject reply = Json::tryDeserializeObject(answer.RawResult).value();
        platform::List<FacebookRequest> requests;
        for (const JsonObject& entry : GetListOrThrow<JsonObject>(reply, "data"))
            requests.push_back(readRequest(entry));
        return GetRequestsResult(std::move(requests));
    } catch (const std::exception&) {
        return {
            FacebookResult(answer), "GetRequests - Unexpected JSON from Facebook.", nullptr, ExceptionPtr::current()};
    }
}

Result<FacebookResult> readDeleted(const IFacebookGraphResult& answer)
{
    using Outcome = Result<FacebookResult>;
    StreamLog::Trace("DeleteRequest response: {0}", answer.RawResult);
    const FacebookResult error(answer);
    if (!answer.Error.empty())
        return Outcome::Error(error, answer.Error);
    try {
        // A parsed answer with success set to false is a failure too, told apart from malformed
        // JSON by its message.
        if (GetBoolOrThrow(Json::tryDeserializeObject(answer.RawResult).value(), "success"))
            return Outcome::Success();
        return Outcome::Error(error, "DeleteRequest - Error in JSON from Facebook.");
    } catch (const std::exception&) {
        return Outcome::Error(
            error, "DeleteRequest - Unexpected JSON from Facebook.", nullptr, ExceptionPtr::current());
    }
}

} // namespace

Task<SendRequestResult> FacebookRequestStream::SendRequest(const std::string& message,
    const std::optional<JsonObject>& data, const std::vector<Snuid>& recipients, const std::string& mfsTitle)
{
    IFacebookWrapper::Names ids;
    for (const Snuid& recipient : recipients)
        ids.push_back(recipient.ToString());
    const TaskCompletionSource<IFacebookAppRequestResult> source;
    // Missing data goes out as empty text; the last two arguments set no maximum of recipients and
    // exclude nobody.
    fb->AppRequest(message, ids, data ? Json::Serialize(*data) : "", IFacebookWrapper::completing(source), mfsTitle,
        std::nullopt, {});
    return source.Task().CallbackAndForwardErrors(readSent);
}

Task<GetRequestsResult> FacebookRequestStream::GetRequests()
{
    return fb->query("me/apprequests", WebMethod::Get).CallbackAndForwardErrors(readRequests);
}

Task<Result<FacebookResult>> FacebookRequestStream::DeleteRequest(const std::string& requestId)
{
    // The request's id is itself the endpoint, and the verb does the deleting.
    return fb->query(requestId, WebMethod::Delete).CallbackAndForwardErrors(readDeleted);
}

} // namespace sdk
