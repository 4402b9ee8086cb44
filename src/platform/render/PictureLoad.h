#pragma once

#include "platform/base/Handles.h"
#include "platform/scene/Awaitable.h"

#include <memory>
#include <string>

namespace platform {

class Texture;

/// A picture read from a "file://" address, which a routine waits on as it would on a download. Other addresses fail,
/// so that one from outside cannot reach further than the files it names.
class PictureLoad : public Awaitable {
public:
    static constexpr std::string_view fileScheme = "file://";

    static Shared<PictureLoad> start(const std::string& address);

    /// The file is read when the load starts, so it has ended by the time a routine asks.
    bool isDone() const override { return true; }
    bool failed() const { return !m_error.empty(); }
    /// Empty on success.
    const std::string& error() const { return m_error; }
    /// Null when the load failed.
    const Shared<Texture>& texture() const { return m_texture; }

private:
    std::string m_error;
    Shared<Texture> m_texture;
};

} // namespace platform
