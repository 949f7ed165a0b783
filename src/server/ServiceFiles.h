#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace pixtarn::server {

/// The files folder: what players may download, and the pool of daily puzzles, which they get one day at a time.
class ServiceFiles {
public:
    explicit ServiceFiles(std::string folder);

    /// Nothing unless the name leads to a plain file inside the folder, other than the pool.
    [[nodiscard]] std::optional<std::string> download(const std::string& name) const;
    /// The puzzle text of a `challengeDay`; nothing without a pool.
    [[nodiscard]] std::optional<std::string> dailyPuzzle(int day);

private:
    const std::string folder_;
    std::mutex poolMutex_;
    /// Read at the first request, to keep the start short.
    std::vector<std::string> pool_;
};

}  // namespace pixtarn::server
