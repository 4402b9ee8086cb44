#pragma once

namespace economy {

/// The economy library's way to the economy service.
// TODO(feature): there is no transport yet, so there is nothing to prepare.
class RemoteService {
public:
    void Initialize() {}
};

/// The remote service in use.
class RemoteServiceFactory {
public:
    static RemoteService& GetInstance()
    {
        static RemoteService service;
        return service;
    }
};

} // namespace economy
