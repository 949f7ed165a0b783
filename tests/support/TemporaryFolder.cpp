/*
 * Creates a uniquely named folder, as mkdtemp() replaces the six X's inside path_ itself, and
 * removes it with the object.
 */
#include "support/TemporaryFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "platform/io/Files.h"

namespace pixtarn {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "pixtarn-XXXXXX") {
    if (!mkdtemp(path_.data())) throw std::runtime_error("cannot create " + path_);
    path_ += '/';
}

TemporaryFolder::~TemporaryFolder() {
    files::removeFolder(path_);
}

}  // namespace pixtarn
