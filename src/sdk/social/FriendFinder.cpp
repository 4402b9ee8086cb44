#include "sdk/social/FriendFinder.h"

namespace sdk {

FriendListResult::FriendListResult(
    ErrorValue error, ErrorMessage message, ErrorInfoPtr innerError, ExceptionPtr exception)
    : Result(std::make_shared<sdk::ErrorInfo<>>(error, message, innerError, exception))
{
}

} // namespace sdk
