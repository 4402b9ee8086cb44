#pragma once

#include "standin/Disturbance.h"
#include "standin/http/Request.h"

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

namespace standin {

/// Stands between the network and the server, and causes the trouble that tests have ordered.
class Disturber {
public:
    void add(Disturbance disturbance);
    /// Drops all orders and lets slowed requests go on.
    void clear();

    Response pass(const Request& request, const std::function<Response()>& answer);

private:
    std::optional<Disturbance> await(const Request& request);

    std::mutex mutex;
    std::condition_variable cleared;
    int clearCount = 0;
    List<Disturbance> orders;
};

} // namespace standin
