#pragma once

namespace sdk {

// TODO(social login): the operations of the social network.
class FacebookWrapperBase {};

/// The SDK's view of the social network.
class FacebookWrapper : public FacebookWrapperBase {};

} // namespace sdk
