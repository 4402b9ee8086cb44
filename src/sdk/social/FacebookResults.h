#pragma once

#include "platform/device/LocalAccount.h"
#include "platform/render/Texture.h"
#include "sdk/json/JsonValue.h"
#include "sdk/social/FacebookAccessToken.h"

namespace sdk {

/// What every answer of the social network has.
struct FacebookResultBase {
    FacebookResultBase() = default;

    explicit FacebookResultBase(const platform::NetworkReply& reply);

    /// Empty on success.
    std::string Error;
    JsonObject ResultDictionary;
    std::string RawResult;
    /// The user closed the network's dialog.
    bool Cancelled = false;
};

struct FacebookLoginResult : FacebookResultBase {
    FacebookAccessTokenPtr AccessToken;
};

struct FacebookGraphResult : FacebookResultBase {
    std::string ToString() const { return RawResult; }

    JsonList ResultList = {};
    /// The encoded image, for an endpoint that gives a picture.
    std::string Texture = {};
};

struct FacebookAppRequestResult : FacebookResultBase {
    std::string RequestID;
    std::optional<platform::List<std::string>> To;
};

struct FacebookShareResult : FacebookResultBase {
    std::string PostId;
};

using IFacebookResult = FacebookResultBase;
using IFacebookLoginResult = FacebookLoginResult;
using IFacebookGraphResult = FacebookGraphResult;
using IFacebookAppRequestResult = FacebookAppRequestResult;
using IFacebookShareResult = FacebookShareResult;

/// The error value of a failed request or post.
struct FacebookResult {
    FacebookResult(std::string text, std::string texture, std::string error)
        : Texture(std::move(texture))
        , Text(std::move(text))
        , Error(std::move(error))
    {
    }
    explicit FacebookResult(const IFacebookResult& result)
        : FacebookResult(result.RawResult, {}, result.Error)
    {
    }

    std::string ToString() const { return Error.empty() ? Text : Error; }

    std::string Texture;
    std::string Text;
    std::string Error;
};

} // namespace sdk
