#pragma once

#include "standin/core/Prelude.h"

namespace standin {

/// An HTTP request as the features see it.
struct Request {
    /// Takes the name in lower case. Empty when the header is absent.
    std::string header(std::string_view name) const { return headers[name].asString(); }

    std::string method;
    /// Decoded, and without the query.
    std::string path;
    /// The scheme and host by which the caller reached us, which is what all addresses given out begin with.
    std::string origin;
    DataNode query;
    DataNode headers;
    std::string body;
    /// The body was too long to keep.
    bool isOversized = false;
};

struct Response {
    int status = 200;
    std::string body;
    std::string contentType = "text/plain; charset=utf-8";
    DataNode headers;
    /// The connection breaks before any of the body is sent.
    bool isLost = false;
};

} // namespace standin
