/*
 * Parses pack lists and keeps one file and one fetch time for each kind. The same parser reads the
 * copy and checks a new answer, so replace stores only what read can parse.
 */
#include "library/packs/PackListFile.h"

#include "platform/io/PropertyList.h"
#include "services/KbFileUtil.h"
#include "services/KbUserDefault.h"

namespace pixtarn {
namespace {

constexpr int kFreshSeconds = 3 * 24 * 60 * 60;

MorePuzzleListItem readPack(const ValueMap& entry) {
    return {
        .type = valueForKey(entry, "t").asInt() == 0 ? PuzzleTypeBlack : PuzzleTypeColor,
        .title = valueForKey(entry, "s").asString(),
        .g = valueForKey(entry, "g").asInt(),
        .downloadName = valueForKey(entry, "d").asString(),
        .folder = valueForKey(entry, "f").asString(),
        .note = valueForKey(entry, "p").asString(),
    };
}

}  // namespace

std::optional<PackList> parsePackList(std::string_view text) {
    const Value root = plist::parse(text);
    const Value& data = valueForKey(root.asMap(), "data");
    // An empty array passes and gives an empty list, which is not the same as nullopt. A single
    // bad entry below rejects the whole list.
    if (!data.isArray()) return std::nullopt;

    PackList packs;
    for (const Value& entry : data.asArray()) {
        if (!entry.isMap()) return std::nullopt;
        packs.push_back(readPack(entry.asMap()));
    }
    return packs;
}

PackListFile::PackListFile(PuzzleType kind)
    : path_(KbFileUtil::getRootDirectory() + (kind == PuzzleTypeColor ? "colorpuzzle.txt" : "blackpuzzle.txt")),
      fetchTimeKey_(kind == PuzzleTypeColor ? setting::kFetchMorePuzzleColorTime : setting::kFetchMorePuzzleBlackTime) {
}

std::optional<PackList> PackListFile::read() const {
    const auto text = KbFileUtil::readFile(path_);
    return text ? parsePackList(*text) : std::nullopt;
}

bool PackListFile::isStale(int now) const {
    const int fetched = KbUserDefault::readInt(fetchTimeKey_, -1);
    // Without a stored time the copy is not called stale. One fetched at 1000000 is fresh up to
    // 1259200 and stale from 1259201.
    return fetched > 0 && now - fetched > kFreshSeconds;
}

bool PackListFile::replace(std::string_view answer, int now) const {
    // The time is saved only after the file is written, so a failed write cannot make an old copy
    // look new.
    if (!parsePackList(answer) || !KbFileUtil::writeToFile(answer, path_)) return false;
    KbUserDefault::saveInt(now, fetchTimeKey_);
    return true;
}

}  // namespace pixtarn
