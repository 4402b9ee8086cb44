#include "platform/render/Window.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace platform {
namespace {

TEST(WindowTest, TheCommandLineNamesEachRendererAndNothingElse)
{
    EXPECT_EQ(Window::rendererNamed("auto"), Window::Renderer::Automatic);
    EXPECT_EQ(Window::rendererNamed("gpu"), Window::Renderer::Gpu);
    EXPECT_EQ(Window::rendererNamed("canvas"), Window::Renderer::Canvas);
    for (const char* wrong : {"", "GPU", "opengl", "canvas "})
        EXPECT_FALSE(Window::rendererNamed(wrong)) << wrong;
}

/// Restores a variable of the environment as it was.
class SetVariable {
public:
    SetVariable(const char* name, const char* value)
        : m_name(name)
    {
        if (const char* was = std::getenv(name))
            m_was = was;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~SetVariable() { m_was ? setenv(m_name, m_was->c_str(), 1) : unsetenv(m_name); }

private:
    const char* m_name;
    std::optional<std::string> m_was;
};

TEST(WindowTest, OpenGlIsTakenForSoftwareWhenTheDriverIsToldSoOrNoGraphicsDeviceIsThere)
{
    const SetVariable noForce("LIBGL_ALWAYS_SOFTWARE", nullptr);
    {
        const SetVariable driver("GALLIUM_DRIVER", "llvmpipe");
        EXPECT_TRUE(Window::hasOnlySoftwareOpenGl());
    }
    {
        const SetVariable driver("GALLIUM_DRIVER", "softpipe");
        EXPECT_TRUE(Window::hasOnlySoftwareOpenGl());
    }
    const SetVariable noDriver("GALLIUM_DRIVER", nullptr);
    {
        const SetVariable force("LIBGL_ALWAYS_SOFTWARE", "1");
        EXPECT_TRUE(Window::hasOnlySoftwareOpenGl());
    }
    {
        const SetVariable force("LIBGL_ALWAYS_SOFTWARE", "0");
        std::error_code error;
        const bool hasDevice = std::filesystem::exists("/dev/dri", error) || std::filesystem::exists("/dev/nvidiactl");
        if (!hasDevice)
            EXPECT_TRUE(Window::hasOnlySoftwareOpenGl());
    }
}

} // namespace
} // namespace platform
