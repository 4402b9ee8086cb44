#pragma once

#include <stdexcept>

namespace economy {

/// An account operation before the start-up has synced the account.
class AccountDataNotAvailableException : public std::runtime_error {
public:
    AccountDataNotAvailableException()
        : std::runtime_error("Account data is not available. Wait until startup sequence has completed.")
    {
    }
};

/// An operation that this build's feature mode does not offer.
class FeatureNotSupportedException : public std::runtime_error {
public:
    FeatureNotSupportedException()
        : std::runtime_error("This API function is not available in the current feature mode.")
    {
    }
};

} // namespace economy
