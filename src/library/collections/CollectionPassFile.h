#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/NumberRanges.h"

namespace pixtarn {

/// The solved marks of one collection and the puzzle opened last, mirrored to its pass file after every change, and
/// the thumbnails beside that file. An index out of range is never solved and changes nothing.
class CollectionPassFile {
public:
    /// Pads a file with too few marks, and cuts one with too many down to the collection. One that cannot be read is
    /// kept aside before a fresh one is written. For a collection without puzzles nothing is read or written, so its
    /// marks are still there when its file is back.
    CollectionPassFile(const std::string& collectionPath, int puzzleCount);

    [[nodiscard]] bool isSolved(int index) const { return holds(index) && solved_[index]; }
    /// Whether that was news.
    bool markSolved(int index);
    /// Forgets the marks and deletes the thumbnails of the indexes in the ranges, in one change; false when there were
    /// none.
    bool clear(std::span<const NumberRange> indexes);

    /// False while the last change could not be written.
    [[nodiscard]] bool isStored() const { return stored_; }

    [[nodiscard]] int lastViewed() const { return lastViewed_; }
    void setLastViewed(int index);

    /// Ends in "/".
    [[nodiscard]] const std::string& thumbnailFolder() const { return thumbnailFolder_; }
    [[nodiscard]] std::string thumbnailPath(int index) const;

private:
    [[nodiscard]] bool holds(int index) const { return index >= 0 && index < static_cast<int>(solved_.size()); }
    /// Whether the file can stay as it is.
    bool load();
    /// Moves an unreadable file out of the way; false when it is still in the way.
    [[nodiscard]] bool keepAside() const;
    void save();

    std::string path_;
    std::string thumbnailFolder_;
    std::vector<bool> solved_;
    int lastViewed_ = 0;
    bool stored_ = true;
};

}  // namespace pixtarn
