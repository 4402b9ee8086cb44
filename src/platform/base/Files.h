#pragma once

#include "platform/base/List.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Whole-file access by path. Failures are reported by the result and never thrown.
namespace platform::Files {

std::optional<std::string> read(const std::string& path);

/// Replaces the file in one step, so that a crash leaves the old contents or the new. The file and any folders made
/// for it are open to their owner only.
bool write(const std::string& path, std::string_view contents);

/// Up to that many bytes from the offset on, fewer where the file ends first.
std::optional<std::string> readAt(const std::string& path, int64_t offset, std::size_t length);
/// Writes over part of a file in place, making it and its folders, open to their owner only, if need be. Unlike
/// write() it is not one step, and it does not wait for the disk: a crash of the machine may leave a part written.
bool writeAt(const std::string& path, int64_t offset, std::string_view contents);

bool exists(const std::string& path);
bool isFolder(const std::string& path);
std::optional<int64_t> size(const std::string& path);
bool makeFolders(const std::string& path);
/// These tell whether the thing is gone afterwards.
bool remove(const std::string& path);
bool removeFolder(const std::string& path);

/// The sorted names of the files, or of the folders, directly inside a folder.
List<std::string> fileNames(const std::string& folder);
List<std::string> folderNames(const std::string& folder);
/// The sorted paths of all files at any depth, relative to the folder.
List<std::string> filesBelow(const std::string& folder);

/// Makes a new, empty, private folder among the system's temporary files.
std::optional<std::string> makeTemporaryFolder();

/// Whether a name from outside can be used as a file name: not empty, with no separator, ".." or control character.
bool isSafeName(std::string_view name);
/// The path of a name or relative path within the folder, or nothing when it could lead out of it.
std::optional<std::string> pathInside(std::string_view folder, std::string_view relativePath);

std::string joinPath(std::string_view folder, std::string_view name);
/// For "a/b.json" these give "a", "b.json", "b" and ".json".
std::string folderOf(std::string_view path);
std::string nameOf(std::string_view path);
std::string stemOf(std::string_view path);
std::string extensionOf(std::string_view path);

} // namespace platform::Files
