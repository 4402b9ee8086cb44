#include "sdk/social/UlvassoFacebookPackage.h"

#include "sdk/identity/AuthPackage.h"
#include "sdk/social/EmailPackage.h"
#include "sdk/social/FacebookFeedStream.h"
#include "sdk/social/FacebookFriendFinder.h"
#include "sdk/social/FacebookRequestStream.h"
#include "sdk/tracking/TrackPackage.h"

namespace sdk {

UlvassoFacebookPackage::UlvassoFacebookPackage(std::shared_ptr<UlvassoFacebookSettings> loginSettings,
    std::shared_ptr<FacebookWrapperBase> facebookWrapper, const IAuthPackage& auth, const ITrackPackage& track,
    const IEmailPackage& email, std::shared_ptr<IPreferences> preferences)
    : settings(std::move(loginSettings))
    , fb(std::move(facebookWrapper))
    , channel(std::make_shared<FacebookChannel>(settings, fb, auth.PlayerId(), auth.Identities(), auth.Qids(),
          track.Service(), email.Service(), std::move(preferences)))
    , friendFinder(std::make_shared<FacebookFriendFinder>(fb, auth.Qids(), auth.PlayerId()))
    , requestStream(std::make_shared<FacebookRequestStream>(fb))
    , feedStream(std::make_shared<FacebookFeedStream>(fb))
{
}

} // namespace sdk
