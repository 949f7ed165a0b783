#pragma once

#include <memory>
#include <string>

namespace pixtarn {

/// Extracts a whole zip archive into a folder. Each object is for one thread.
class VtZipArchive {
public:
    /// Opens, extracts and closes in one go.
    [[nodiscard]] static bool extract(const std::string& zipPath, const std::string& destination);

    /// One folder; an existing one counts as success.
    static bool createDirectory(const std::string& path);

    /// Entries are opened with it unless it is empty.
    void setPassword(std::string password) { password_ = std::move(password); }

    [[nodiscard]] bool unzipOpenFile(const std::string& path);

    /// Writes every entry below the destination, which ends in "/". Existing files are always replaced, each one whole
    /// or not at all. Entries that would leave the destination are skipped. False when the archive is empty or any
    /// entry could not be read, failed its checksum or could not be written.
    [[nodiscard]] bool unzipFileToAndOverWrite(const std::string& destination, bool overwrite = true);

    void unzipClose() { archive_.reset(); }

private:
    struct Closer {
        void operator()(void* archive) const;
    };

    std::unique_ptr<void, Closer> archive_;
    std::string password_;
};

}  // namespace pixtarn
