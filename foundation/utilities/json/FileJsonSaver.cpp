/*
 * Saves text by writing a temporary file beside the target, flushing it and renaming it over the
 * target, and also reads and deletes such files. The order matters: the rename may only happen
 * once the new content is on disk, and the folder is synced last.
 */
#include "foundation/utilities/json/FileJsonSaver.h"

#include <fcntl.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace {

// Writes the text and makes it durable before the caller renames the file into place.
bool WriteDurably(const std::filesystem::path& path, const std::string& text) {
    // Truncating drops whatever an interrupted save left in the temporary file.
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) return false;
    size_t written = 0;
    while (written < text.size()) {
        // One write may accept only part of the text: if 4 of 10 bytes went out, the next call
        // starts at byte 4 with 6 left.
        const ssize_t count = ::write(file, text.data() + written, text.size() - written);
        if (count <= 0) break;
        written += static_cast<size_t>(count);
    }
    const bool ok = written == text.size() && ::fsync(file) == 0;
    // The close stands first in the condition so that the descriptor is released even when writing
    // failed.
    return ::close(file) == 0 && ok;
}

void SyncFolder(const std::filesystem::path& folder) {
    // Syncing the folder makes the rename itself durable. It is best effort: a failure here does
    // not turn the save into a failed one.
    const int handle = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return;
    ::fsync(handle);
    ::close(handle);
}

} // namespace

bool FileJsonSaver::WriteWhole(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    // The error is not tested here; if the folder could not be made, opening the temporary file
    // fails and is reported below.
    std::filesystem::create_directories(path.parent_path(), error);
    // Kept in the target's folder because a rename cannot cross file systems.
    const std::filesystem::path temporary = path.string() + ".tmp";
    if (!WriteDurably(temporary, text)) {
        QDLog::LogError("Cannot write " + temporary.string());
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, path, error);
    if (error) {
        QDLog::LogError("Cannot replace " + path.string() + ": " + error.message());
        // The old target is still in place here, and the message is logged first because this call
        // overwrites the error.
        std::filesystem::remove(temporary, error);
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::string FileJsonSaver::ReadWhole(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("Cannot read " + path.string());
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool FileJsonSaver::DeleteFile(std::string_view filePath) const {
    // Only the file name is used, as when saving: a path cannot reach outside the folder.
    const std::filesystem::path fullPath = ResourcesFolder() / std::filesystem::path(filePath).filename();
    QDLog::Log("DeleteFile " + fullPath.string());
    std::error_code error;
    // Removing a missing file returns false without setting an error, which is how the two cases
    // below are told apart.
    if (std::filesystem::remove(fullPath, error)) return true;
    if (error)
        QDLog::LogError("Cannot delete " + fullPath.string() + ": " + error.message());
    else
        QDLog::Log("No file to delete at " + fullPath.string());
    return false;
}
