#pragma once

#include <string_view>

namespace sdk {

/// The name and version under which one of the SDK's libraries is published.
struct PackageInfo {
    std::string_view PackageName;
    std::string_view PackageVersion;
};

inline constexpr PackageInfo tasksPackageInfo{"Qorvex.Core.Tasks", "1.0.14"};
inline constexpr PackageInfo coroutinesPackageInfo{"Qorvex.Core.CustomCoroutines", "1.1.7"};
inline constexpr PackageInfo jsonPackageInfo{"Qorvex.Core.JsonUtil", "1.0.5"};
inline constexpr PackageInfo loggerPackageInfo{"Qorvex.Core.QLogger", "1.1.12"};
inline constexpr PackageInfo logServicePackageInfo{"Qorvex.Qdk.Services.Log", "1.0.7"};

} // namespace sdk
