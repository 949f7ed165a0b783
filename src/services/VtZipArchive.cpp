#include "services/VtZipArchive.h"

#include <algorithm>
#include <optional>

#include <fmt/core.h>
#include <minizip/unzip.h>
#include <sys/stat.h>

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

constexpr size_t kChunkSize = 4096;

void log(std::string_view text) {
    logDebug("zip", text);
}

struct Entry {
    /// With "/" for every separator.
    std::string name;
    uLong size = 0;
};

std::optional<Entry> currentEntry(unzFile archive) {
    unz_file_info info{};
    if (unzGetCurrentFileInfo(archive, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return std::nullopt;
    std::string name(info.size_filename, '\0');
    if (unzGetCurrentFileInfo(archive, &info, name.data(), name.size(), nullptr, 0, nullptr, 0) != UNZ_OK) {
        return std::nullopt;
    }
    std::replace(name.begin(), name.end(), '\\', '/');
    return Entry{std::move(name), info.uncompressed_size};
}

bool staysInside(std::string_view name) {
    // The system would cut the name off at a zero byte, and so see other components than these.
    if (name.empty() || name.starts_with('/') || name.find('\0') != std::string_view::npos) return false;
    const auto components = Utility::splitViews(name, "/");
    return std::find(components.begin(), components.end(), "..") == components.end();
}

/// Reads the open entry to its end and closes it, which is when its checksum is compared.
bool writeOpenEntry(unzFile archive, const Entry& entry, const std::string& target) {
    if (!files::createFolders(Utility::deleteLastComponent(target))) return false;
    files::AtomicFile file(target);
    char chunk[kChunkSize];
    uLong total = 0;
    int count = 0;
    while ((count = unzReadCurrentFile(archive, chunk, sizeof chunk)) > 0) {
        file.append({chunk, static_cast<size_t>(count)});
        total += static_cast<uLong>(count);
    }
    return count == 0 && total == entry.size && unzCloseCurrentFile(archive) == UNZ_OK && file.commit();
}

bool extractOpenEntry(unzFile archive, const std::string& destination) {
    const auto entry = currentEntry(archive);
    if (!entry) {
        log("unzGetCurrentFileInfo fail");
        return false;
    }
    log("filename = " + entry->name);
    if (!staysInside(entry->name)) return true;

    const std::string target = destination + entry->name;
    return entry->name.ends_with('/') ? files::createFolders(target) : writeOpenEntry(archive, *entry, target);
}

}  // namespace

void VtZipArchive::Closer::operator()(void* archive) const {
    unzClose(archive);
}

bool VtZipArchive::extract(const std::string& zipPath, const std::string& destination) {
    VtZipArchive zip;
    return zip.unzipOpenFile(zipPath) && zip.unzipFileToAndOverWrite(destination);
}

bool VtZipArchive::createDirectory(const std::string& path) {
    return mkdir(path.c_str(), 0777) == 0 || files::folderExists(path);
}

bool VtZipArchive::unzipOpenFile(const std::string& path) {
    log("start unzopen file : " + path);
    archive_.reset(unzOpen(path.c_str()));
    if (!archive_) return false;

    log("succeed unzopen file : " + path);
    unz_global_info info{};
    if (unzGetGlobalInfo(archive_.get(), &info) == UNZ_OK) {
        log(fmt::format("{}  entries in the zip file", info.number_entry));
    }
    return true;
}

bool VtZipArchive::unzipFileToAndOverWrite(const std::string& destination, bool /*overwrite*/) {
    unzFile archive = archive_.get();
    if (unzGoToFirstFile(archive) != UNZ_OK) log("unzGoToFirstFile fail");

    bool complete = true;
    int next = UNZ_OK;
    while (next == UNZ_OK) {
        if (unzOpenCurrentFilePassword(archive, password_.empty() ? nullptr : password_.c_str()) != UNZ_OK) {
            log("unzOpenCurrentFile fail");
            return false;
        }
        if (!extractOpenEntry(archive, destination)) complete = false;
        unzCloseCurrentFile(archive);
        next = unzGoToNextFile(archive);
    }
    return complete && next == UNZ_END_OF_LIST_OF_FILE;
}

}  // namespace pixtarn
