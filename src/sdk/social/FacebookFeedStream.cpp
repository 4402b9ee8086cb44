/*
 * Posts a story through the Facebook wrapper and turns its callback into a task that yields the
 * post's id or an error.
 */
#include "sdk/social/FacebookFeedStream.h"

namespace sdk {

Task<IFacebookFeedStream::PostResult> FacebookFeedStream::PostFeed(const std::optional<Snuid>& recipient, Text link,
    Text linkName, Text linkCaption, Text linkDescription, Text picture, Text mediaSource, Text actionName,
    Text actionLink, Text reference, const Properties& properties)
{
    const TaskCompletionSource<IFacebookShareResult> source;
    // An absent recipient is passed as an empty id.
    facebook->FeedShare(recipient ? recipient->ToString() : "", link, linkName, linkCaption, linkDescription, picture,
        mediaSource, IFacebookWrapper::completing(source));
    return source.Task().CallbackAndForwardErrors([](const IFacebookShareResult& answer) {
        // Only the error text decides; a post without one counts as a success even if its id is
        // empty.
        return answer.Error.empty() ? PostResult::Success(answer.PostId)
                                    : PostResult::Error(FacebookResult(answer), answer.Error);
    });
}

} // namespace sdk
