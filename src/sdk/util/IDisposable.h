#pragma once

namespace sdk {

/// Something that can be stopped before its last owner lets go of it. Destruction stops it as well.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace sdk
