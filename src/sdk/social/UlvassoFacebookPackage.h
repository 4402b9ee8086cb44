#pragma once

#include "platform/animation/Track.h"
#include "platform/storage/Settings.h"
#include "sdk/social/FacebookChannel.h"
#include "sdk/social/UlvassoFacebookSettings.h"
#include "sdk/util/IPreferences.h"

namespace sdk {

class FacebookWrapperBase;
class IAuthPackage;
class IEmailPackage;
class IFacebookFeedStream;
class IFacebookRequestStream;
class IFriendFinder;
class ITrackPackage;

/// The package that offers the social network's login, friends, requests and feed.
class IUlvassoFacebookPackage {
public:
    virtual ~IUlvassoFacebookPackage() = default;

    virtual std::shared_ptr<UlvassoFacebookSettings> Settings() const = 0;
    virtual std::shared_ptr<FacebookWrapperBase> FB() const = 0;
    virtual std::shared_ptr<FacebookChannel> Channel() const = 0;
    virtual std::shared_ptr<IFriendFinder> FriendFinder() const = 0;
    virtual std::shared_ptr<IFacebookRequestStream> RequestStream() const = 0;
    virtual std::shared_ptr<IFacebookFeedStream> FeedStream() const = 0;
};

using UlvassoFacebookPackageBase = IUlvassoFacebookPackage;

/// Builds the users of the one wrapper.
class UlvassoFacebookPackage : public UlvassoFacebookPackageBase {
public:
    UlvassoFacebookPackage(std::shared_ptr<UlvassoFacebookSettings> loginSettings,
        std::shared_ptr<FacebookWrapperBase> facebookWrapper, const IAuthPackage& auth, const ITrackPackage& track,
        const IEmailPackage& email, std::shared_ptr<IPreferences> preferences);

    std::shared_ptr<UlvassoFacebookSettings> Settings() const override { return settings; }
    std::shared_ptr<FacebookWrapperBase> FB() const override { return fb; }
    std::shared_ptr<FacebookChannel> Channel() const override { return channel; }
    std::shared_ptr<IFriendFinder> FriendFinder() const override { return friendFinder; }
    std::shared_ptr<IFacebookRequestStream> RequestStream() const override { return requestStream; }
    std::shared_ptr<IFacebookFeedStream> FeedStream() const override { return feedStream; }

private:
    std::shared_ptr<UlvassoFacebookSettings> settings;
    std::shared_ptr<FacebookWrapperBase> fb;
    std::shared_ptr<FacebookChannel> channel;
    std::shared_ptr<IFriendFinder> friendFinder;
    std::shared_ptr<IFacebookRequestStream> requestStream;
    std::shared_ptr<IFacebookFeedStream> feedStream;
};

} // namespace sdk
