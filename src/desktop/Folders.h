#pragma once

#include <memory>
#include <optional>
#include <string>

namespace pixtarn {

/// The folder that holds "assets" and "service-files": the executable's own in a build, ../share/pixtarn once
/// installed. Nothing when neither has the assets.
[[nodiscard]] std::optional<std::string> findResourceFolder();

/// Keeps a second copy of the game out of the data folder. The system lifts it however the process ends.
class DataFolderLock {
public:
    /// Creates the folder if need be. Null, with the reason in `error`, when it is unwritable or in use.
    [[nodiscard]] static std::unique_ptr<DataFolderLock> acquire(const std::string& folder, std::string& error);

    explicit DataFolderLock(int descriptor) : descriptor_(descriptor) {}
    ~DataFolderLock();
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

private:
    int descriptor_;
};

}  // namespace pixtarn
