#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace standin {

/// Thrown to turn a request down. The caller is told why, and whatever the request had changed is undone.
class Refusal : public std::runtime_error {
public:
    static constexpr int badRequest = 400;
    static constexpr int unauthorized = 401;
    static constexpr int notFound = 404;
    static constexpr int tooLarge = 413;
    static constexpr int internalError = 500;

    explicit Refusal(const std::string& message, int status = badRequest, std::string category = "request.refused")
        : std::runtime_error(message)
        , status(status)
        , category(std::move(category))
    {
    }

    int status;
    /// What the service back end's callers look errors up by.
    std::string category;
};

} // namespace standin
