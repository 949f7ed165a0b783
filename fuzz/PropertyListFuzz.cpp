// Reads a text as a property list, which must survive being written again, and as each stored file that is one.

#include "Fuzzing.h"
#include "library/collections/CollectionFile.h"
#include "library/collections/CollectionPassFile.h"
#include "library/home/RateUsScheduleText.h"
#include "platform/io/Files.h"
#include "platform/io/KeyValueStore.h"
#include "platform/io/PropertyList.h"
#include "services/CipheredNumberText.h"
#include "services/DailyResultText.h"
#include "services/KbFileUtil.h"
#include "services/SettingKeys.h"

namespace pixtarn {
namespace {

// The first writing is compared with the second, not with the input, which may spell the same
// value in another way.
void requireStable(const Value& value) {
    const std::string written = plist::serialize(value);
    require(plist::serialize(plist::parse(written)) == written);
}

void readAsCollection(const std::string& path) {
    for (const std::string& entry : CollectionFile::read(path).entries) {
        (void)recordOf(entry);
        (void)sizeTextOf(entry);
    }
}

void readAsSettings(const std::string& path) {
    if (!plist::readDictionary(path)) return;  // The store would keep a copy of each such file.
    const KeyValueStore settings(path);
    (void)settings.getInt(setting::kGameWinNumberForAll, 0);
    (void)CipheredNumberText::decode(settings.getString(setting::kUserScore, ""));
    (void)DailyResultText::parse(settings.getString(setting::kNewestDailyFightResult, ""));
    (void)RateUsScheduleText::check(settings.getString(setting::kWakeUserComment, ""), 1'709'294'400);
}

// The mark is set through one object and looked up through another, so it has to outlast the
// first. The file holds the raw input at this point, so marking must also work on top of contents
// that are no pass file.
void readAsPassFile(const std::string& path) {
    CollectionPassFile(path, 3).markSolved(1);
    require(CollectionPassFile(path, 3).isSolved(1));
}

}  // namespace

void fuzz(Driver&, std::string_view input) {
    const Value value = plist::parse(input);
    // Input that yields no value ends here, so the readers below get only texts that parse.
    if (value.isNone()) return;
    requireStable(value);

    const std::string path = KbFileUtil::getPuzzlePassRecordDirectory() + "file.txt";
    for (const auto read : {readAsCollection, readAsSettings, readAsPassFile}) {
        // Written anew for each reader, so that none of them sees what an earlier one left in the
        // file. `readAsPassFile` in particular marks a puzzle there.
        require(files::writeFile(path, input));
        read(path);
    }
}

}  // namespace pixtarn
