#pragma once

#include "sdk/services/Qid.h"
#include "sdk/social/FacebookResults.h"
#include "sdk/social/IFacebookWrapper.h"
#include "sdk/util/Result.h"

namespace sdk {

/// Posts stories to a feed.
class IFacebookFeedStream {
public:
    /// The post's id on success.
    using PostResult = Result<std::string, FacebookResult>;
    using Properties = platform::OrderedMap<std::string, platform::List<std::string>>;
    using Text = const std::string&;

    virtual ~IFacebookFeedStream() = default;

    /// Without a recipient it is the player's own feed. The network has no place for the last four arguments.
    virtual Task<PostResult> PostFeed(const std::optional<Snuid>& recipient, Text link, Text linkName, Text linkCaption,
        Text linkDescription, Text picture, Text mediaSource, Text actionName, Text actionLink, Text reference,
        const Properties& properties) = 0;
};

using FacebookFeedStreamBase = IFacebookFeedStream;

/// The feeds of the social network.
class FacebookFeedStream : public FacebookFeedStreamBase {
public:
    explicit FacebookFeedStream(std::shared_ptr<IFacebookWrapper> facebook)
        : facebook(std::move(facebook))
    {
    }

    Task<IFacebookFeedStream::PostResult> PostFeed(const std::optional<Snuid>& recipient, Text link, Text linkName,
        Text linkCaption, Text linkDescription, Text picture, Text mediaSource, Text actionName, Text actionLink,
        Text reference, const Properties& properties) override;

private:
    std::shared_ptr<IFacebookWrapper> facebook;
};

} // namespace sdk
