#pragma once

namespace platform {

class Counted;

/// What the handles to one object share. It outlives the object for as long as any handle does.
struct Lifetime {
    Counted* object = nullptr;
    int owners = 1;
    int watchers = 1;
    bool destroyed = false;
};

/// The base of everything that a handle, delegate or routine can refer to through `this`.
///
/// Made with makeShared(), it lives while a Shared or Held handle owns it. As a local or a member it lives as usual,
/// and its handles go dead with it. The counts are not atomic: an object and its handles stay on one thread.
class Counted {
public:
    Counted();
    Counted(const Counted&);
    Counted& operator=(const Counted&) { return *this; }
    virtual ~Counted();

    Lifetime* lifetime() const { return m_lifetime; }
    bool isDestroyed() const { return m_lifetime->destroyed; }

protected:
    /// From now on every handle tests false. The memory stays until the last owner lets go.
    void markDestroyed() { m_lifetime->destroyed = true; }

private:
    Lifetime* m_lifetime;
};

} // namespace platform
