/*
 * Wraps the system's file calls so that failures come back as false, an empty optional or a
 * shorter list. Whole files are replaced through a draft that is synced and then renamed, whereas
 * readAt and writeAt work on a range in place. Both writers first make the missing folders. The
 * path helpers work on text alone and never touch the disk.
 */
#include "platform/base/Files.h"

#include "platform/base/Strings.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::Files {

namespace {

namespace fs = std::filesystem;

using OpenFile = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// Follows links. A path that cannot be looked up yields a type that is neither file nor folder, so
// callers need no error check.
fs::file_type typeOf(const fs::path& path)
{
    std::error_code error;
    return fs::status(path, error).type();
}

/// Whether a listed entry, or what it links to, is of that type. The listing itself tells the type of most entries,
/// which saves a look-up of each one.
bool isOfType(const fs::directory_entry& entry, fs::file_type type)
{
    std::error_code error;
    switch (type) {
    case fs::file_type::directory:
        return entry.is_directory(error);
    case fs::file_type::regular:
        return entry.is_regular_file(error);
    default:
        return typeOf(entry.path()) == type;
    }
}

// An unreadable folder gives an empty list, and an error midway ends the list with the names found
// so far. The system lists entries in no set order, hence the sort.
template <typename Iterator>
List<std::string> listOf(const std::string& folder, fs::file_type type)
{
    List<std::string> names;
    std::error_code error;
    for (Iterator entry(folder, error); !error && entry != Iterator(); entry.increment(error)) {
        if (isOfType(*entry, type))
            names.push_back(entry->path().lexically_relative(folder).string());
    }
    std::ranges::sort(names);
    return names;
}

// Takes over the descriptor and closes it on success and failure alike.
bool writeAndClose(int descriptor, std::string_view contents)
{
    while (!contents.empty()) {
        // One call may store only part of the contents, so the loop goes on with the rest. The
        // leading :: is needed because Files::write hides the system call.
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written >= 0)
            contents.remove_prefix(written);
        else if (errno != EINTR)
            break;
    }
    // The data must reach the disk before the caller renames the draft, or a crash could leave the
    // new name on incomplete contents.
    const bool isStored = contents.empty() && fdatasync(descriptor) == 0;
    return close(descriptor) == 0 && isStored;
}

} // namespace

std::optional<std::string> read(const std::string& path)
{
    const OpenFile file(std::fopen(path.c_str(), "rbe"), std::fclose);
    if (!file)
        return std::nullopt;

    std::string contents;
    char chunk[1 << 15];
    while (const std::size_t count = std::fread(chunk, 1, sizeof chunk, file.get()))
        contents.append(chunk, count);
    // A count of zero ends the loop at the end of the file and on an error alike, and only this
    // check tells them apart.
    if (std::ferror(file.get()))
        return std::nullopt;
    return contents;
}

bool write(const std::string& path, std::string_view contents)
{
    if (!makeFolders(folderOf(path)))
        return false;

    // mkstemp opens the file to its owner only.
    std::string draft = joinPath(folderOf(path), ".draft-XXXXXX");
    // Replaces the X's in the string itself, so draft then holds the real name. It lies in the
    // target's folder because a rename cannot cross file systems.
    const int descriptor = mkstemp(draft.data());
    if (descriptor < 0)
        return false;
    if (writeAndClose(descriptor, contents) && std::rename(draft.c_str(), path.c_str()) == 0)
        return true;
    // Reached when writing or renaming failed. The old file is untouched, and only the draft has
    // to go.
    remove(draft);
    return false;
}

std::optional<std::string> readAt(const std::string& path, int64_t offset, std::size_t length)
{
    const int descriptor = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    std::string contents(length, '\0');
    std::size_t done = 0;
    bool failed = false;
    while (done < length && !failed) {
        const ssize_t count = pread(descriptor, contents.data() + done, length - done, offset + done);
        // The end of the file. An offset at or beyond it gives an empty string, not a failure.
        if (count == 0)
            break;
        // An interrupted call is tried again, and any other error gives up the whole read.
        if (count > 0)
            done += count;
        else
            failed = errno != EINTR;
    }
    close(descriptor);
    if (failed)
        return std::nullopt;
    contents.resize(done);
    return contents;
}

bool writeAt(const std::string& path, int64_t offset, std::string_view contents)
{
    if (!makeFolders(folderOf(path)))
        return false;
    // Without O_TRUNC, the bytes outside the written range stay as they are. The mode applies only
    // when the file is created.
    const int descriptor = open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0)
        return false;
    while (!contents.empty()) {
        const ssize_t written = pwrite(descriptor, contents.data(), contents.size(), offset);
        if (written >= 0) {
            contents.remove_prefix(written);
            offset += written;
        } else if (errno != EINTR) {
            break;
        }
    }
    // The close comes first so that it runs even after a failed write.
    return close(descriptor) == 0 && contents.empty();
}

bool exists(const std::string& path)
{
    std::error_code error;
    return fs::exists(path, error);
}

bool isFolder(const std::string& path)
{
    return typeOf(path) == fs::file_type::directory;
}

std::optional<int64_t> size(const std::string& path)
{
    std::error_code error;
    const auto bytes = static_cast<int64_t>(fs::file_size(path, error));
    return error ? std::nullopt : std::optional(bytes);
}

bool makeFolders(const std::string& path)
{
    fs::path folder;
    for (const fs::path& part : fs::path(path)) {
        folder /= part;
        // The result is ignored because most parts usually exist already. For "a/b" this tries
        // "a", then "a/b", and the check at the end decides.
        mkdir(folder.c_str(), S_IRWXU);
    }
    // An empty path, which folderOf gives for a bare file name, needs no folder.
    return path.empty() || isFolder(path);
}

bool remove(const std::string& path)
{
    std::error_code error;
    fs::remove(path, error);
    // Removing something that does not exist is no error, so it counts as success.
    return !error;
}

bool removeFolder(const std::string& path)
{
    std::error_code error;
    fs::remove_all(path, error);
    return !error;
}

List<std::string> fileNames(const std::string& folder)
{
    return listOf<fs::directory_iterator>(folder, fs::file_type::regular);
}

List<std::string> folderNames(const std::string& folder)
{
    return listOf<fs::directory_iterator>(folder, fs::file_type::directory);
}

List<std::string> filesBelow(const std::string& folder)
{
    return listOf<fs::recursive_directory_iterator>(folder, fs::file_type::regular);
}

std::optional<std::string> makeTemporaryFolder()
{
    std::error_code error;
    std::string path = fs::temp_directory_path(error) / "casino-XXXXXX";
    // Checks the error first, since the path would otherwise be relative to the current folder.
    // The caller has to delete the folder.
    if (error || !mkdtemp(path.data()))
        return std::nullopt;
    return path;
}

bool isSafeName(std::string_view name)
{
    // Unsigned, so that the bytes of non-ASCII characters do not count as control characters.
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name != "." && !containsText(name, "..") && std::ranges::none_of(name, isForbidden);
}

std::optional<std::string> pathInside(std::string_view folder, std::string_view relativePath)
{
    // Judges each part by itself, as isSafeName refuses slashes: "a/b.json" passes, "a/../b" fails
    // at "..".
    if (!std::ranges::all_of(split(relativePath, '/'), isSafeName))
        return std::nullopt;
    return joinPath(folder, relativePath);
}

std::string joinPath(std::string_view folder, std::string_view name)
{
    // A slash after an empty folder would turn "b.json" into "/b.json", at the root.
    const bool needsSeparator = !folder.empty() && !folder.ends_with('/');
    return std::string(folder).append(needsSeparator ? "/" : "").append(name);
}

std::string folderOf(std::string_view path)
{
    return fs::path(path).parent_path();
}

std::string nameOf(std::string_view path)
{
    return fs::path(path).filename();
}

// Drops only the last extension, so "a.tar.gz" gives "a.tar".
std::string stemOf(std::string_view path)
{
    return fs::path(path).stem();
}

// A leading dot does not begin an extension: ".draft" gives an empty string.
std::string extensionOf(std::string_view path)
{
    return fs::path(path).extension();
}

} // namespace platform::Files
