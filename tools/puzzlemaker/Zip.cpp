/*
 * Writes plain files and enciphered zip archives. An archive is first built unenciphered at its
 * final path, then read back whole and overwritten with its enciphered bytes. The zip helpers
 * report failure as false, and the public functions turn that into an exception that names the
 * path.
 */
#include "puzzlemaker/Zip.h"

#include <fstream>
#include <stdexcept>

#include <zip.h>

#include "BuildSettings.h"
#include "services/DES_C.h"

namespace pixtarn::maker {
namespace {

bool addEntry(zipFile zip, const std::string& name, const std::string& bytes) {
    zip_fileinfo info{};
    // Months count from 0, so this is 1 January 2020 for every entry.
    info.tmz_date.tm_mday = 1;
    info.tmz_date.tm_year = 2020;
    return zipOpenNewFileInZip(zip, name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                               Z_DEFAULT_COMPRESSION) == ZIP_OK &&
           zipWriteInFileInZip(zip, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK &&
           zipCloseFileInZip(zip) == ZIP_OK;
}

bool writeZip(const std::filesystem::path& path, const std::string& folder, const Files& files) {
    zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    if (zip == nullptr) return false;
    // The game's reader creates a folder only from its own entry, which must come first.
    const std::string prefix = folder.empty() ? "" : folder + "/";
    bool written = prefix.empty() || addEntry(zip, prefix, "");
    // The map yields the names in sorted order, which keeps the bytes repeatable. After one
    // failure the remaining entries are skipped.
    for (const auto& [name, bytes] : files) written = written && addEntry(zip, prefix + name, bytes);
    // zipClose stands first so that the handle is released even when an entry has failed.
    return zipClose(zip, nullptr) == ZIP_OK && written;
}

}  // namespace

void writeFile(const std::filesystem::path& path, const std::string& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream output(path, std::ios::binary);
    // Small contents may fail only when the buffer reaches the disk, so the flush belongs inside
    // the test. A file that did not open fails here too.
    if (!(output << bytes << std::flush)) throw std::runtime_error("cannot write " + path.string());
}

void writeEncipheredZip(const std::filesystem::path& path, const std::string& folder, const Files& files) {
    std::filesystem::create_directories(path.parent_path());
    if (!writeZip(path, folder, files)) throw std::runtime_error("cannot write " + path.string());
    // The size is final only because writeZip has already closed the archive.
    std::string plain(std::filesystem::file_size(path), '\0');
    if (!std::ifstream(path, std::ios::binary).read(plain.data(), std::ssize(plain))) {
        throw std::runtime_error("cannot read " + path.string());
    }
    writeFile(path, DES_C::encipher(plain, build::kCipherKey));
}

}  // namespace pixtarn::maker
