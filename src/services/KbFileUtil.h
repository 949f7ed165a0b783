#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/io/Value.h"

namespace pixtarn {

/// The game's folders in the writable area, and the file operations on them. Usable from any thread.
/// Folder paths end in "/". A relative path to read from names a packaged asset.
class KbFileUtil {
public:
    /// Unfinished games and pack lists; every other folder lies below it.
    static std::string getRootDirectory();
    /// The unpacked library and the downloaded packs.
    static std::string getPuzzleDirectory();
    static std::string getPuzzleBlackDirectory();
    static std::string getPuzzleColorDirectory();
    static std::string getPuzzleGuankaDirectory();
    static std::string getGuankaDirectory1();
    /// Solved marks and thumbnails of the collections.
    static std::string getPuzzlePassRecordDirectory();
    /// Monthly records of won daily challenges.
    static std::string getOldDailyPuzzlePassDirectory();
    static std::string getTempDirectory();
    static std::string getKbSavedDirectory();

    /// Creates the folders that exist from launch on.
    static void createLaunchDirectories();
    /// Clears up after a run that was killed while it wrote. For the launch, before anything is written.
    static void removeUnfinishedFiles();

    /// Creates missing folders above it too.
    static bool createDirectory(const std::string& path);
    [[nodiscard]] static bool isDirectoryExist(const std::string& path);
    static bool deleteDirectory(const std::string& path);

    [[nodiscard]] static bool fileExist(const std::string& path);
    /// Nothing when the file is missing or empty.
    [[nodiscard]] static std::optional<std::string> readFile(const std::string& path);
    /// These three replace the file atomically; after a failure it is as it was.
    [[nodiscard]] static bool writeToFile(std::string_view data, const std::string& path);
    [[nodiscard]] static bool writeTextFile(std::string_view text, const std::string& path);
    [[nodiscard]] static bool copyFile(const std::string& source, const std::string& destination);
    static void deleteFile(const std::string& path);

    /// Appends the full paths of one level. A non-empty extension, given in lower case, limits the files.
    static void FindAllFile(const std::string& folder, std::vector<std::string>& folders,
                            std::vector<std::string>& files, std::string_view extension);

    /// Reads a saved game and moves its "puzzlepath" and "KSaveImagePath" under the current root folder, which may
    /// have changed since it was written.
    [[nodiscard]] static std::optional<ValueMap> readContinueDictionaryFile(const std::string& path);
};

}  // namespace pixtarn
