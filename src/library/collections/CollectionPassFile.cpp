/*
 * Keeps the solved marks of a collection in memory and rewrites the whole pass file after a
 * change. The constructor derives the paths, sizes the marks to the collection and loads what is
 * stored; load() decides whether that file may stay or save() has to write one. Later changes go
 * through markSolved(), clear() and setLastViewed(), which check the index with holds() before
 * they touch anything.
 */
#include "library/collections/CollectionPassFile.h"

#include <algorithm>

#include "platform/io/Files.h"
#include "platform/io/Log.h"
#include "platform/io/PropertyList.h"
#include "play/screen/SolutionImage.h"
#include "services/KbFileUtil.h"
#include "services/Utility.h"

namespace pixtarn {
namespace {

constexpr const char* kMarksKey = "data";
constexpr const char* kLastViewedKey = "lastview";

}  // namespace

// For a collection file "a.txt" the marks go to "a.txt" in the pass folder and the thumbnails to
// "a/" beside it. The marks start out unsolved.
CollectionPassFile::CollectionPassFile(const std::string& collectionPath, int puzzleCount) : solved_(puzzleCount) {
    const std::string folder = KbFileUtil::getPuzzlePassRecordDirectory();
    const std::string fileName = Utility::lastPathComponent(collectionPath);
    path_ = folder + fileName;
    thumbnailFolder_ = folder + Utility::deletePathExtension(fileName) + "/";
    if (solved_.empty()) return;

    KbFileUtil::createDirectory(thumbnailFolder_);
    if (!load()) save();
}

bool CollectionPassFile::markSolved(int index) {
    if (!holds(index) || solved_[index]) return false;
    solved_[index] = true;
    save();
    return true;
}

// Ranges include both ends, and each is walked up to its first index outside the collection. The
// file is written once after the last range, not once per puzzle.
bool CollectionPassFile::clear(std::span<const NumberRange> indexes) {
    bool changed = false;
    for (const auto [first, last] : indexes) {
        for (int index = first; index <= last && holds(index); ++index) {
            const std::string thumbnail = thumbnailPath(index);
            // A thumbnail left without a solved mark still counts as something to clear.
            if (!solved_[index] && !KbFileUtil::fileExist(thumbnail)) continue;
            solved_[index] = false;
            KbFileUtil::deleteFile(thumbnail);
            changed = true;
        }
    }
    if (changed) save();
    return changed;
}

void CollectionPassFile::setLastViewed(int index) {
    if (!holds(index)) return;
    lastViewed_ = index;
    save();
}

std::string CollectionPassFile::thumbnailPath(int index) const {
    return PuzzleThumbnail::path(thumbnailFolder_, index);
}

bool CollectionPassFile::load() {
    const auto stored = plist::readDictionary(path_);
    // A missing file, or one moved aside, gives false and the constructor writes a fresh one. If
    // the move fails the result is true, and the constructor leaves the file alone.
    if (!stored || !valueForKey(*stored, kMarksKey).isArray()) return !keepAside();
    const ValueArray& marks = valueForKey(*stored, kMarksKey).asArray();

    // Marks beyond the collection's end belong to no puzzle; those before it are still the player's.
    const size_t kept = std::min(marks.size(), solved_.size());
    for (size_t index = 0; index < kept; ++index) solved_[index] = marks[index].asInt() != 0;
    // Not checked against the collection here; PuzzleListScene::gotoItemAt() ignores an index out
    // of range.
    lastViewed_ = valueForKey(*stored, kLastViewedKey).asInt();
    // With 3 marks for 5 puzzles the last two stay unsolved, and the false returned here makes the
    // constructor save all 5.
    return marks.size() == solved_.size();
}

bool CollectionPassFile::keepAside() const {
    if (!files::fileExists(path_)) return true;
    // What cannot be read here may still be recovered from the file, so it is not written over.
    const auto aside = files::moveAside(path_);
    if (aside) logWarning("library", "cannot read the solved marks in " + path_ + "; they are kept as " + *aside);
    return aside.has_value();
}

// When writing fails the marks in memory stay as they are, and isStored() is false until a later
// save succeeds.
void CollectionPassFile::save() {
    ValueArray marks;
    for (const bool solved : solved_) marks.emplace_back(solved ? "1" : "0");
    stored_ =
        plist::writeDictionary({{kMarksKey, std::move(marks)}, {kLastViewedKey, std::to_string(lastViewed_)}}, path_);
    if (!stored_) logWarning("library", "cannot write " + path_);
}

}  // namespace pixtarn
