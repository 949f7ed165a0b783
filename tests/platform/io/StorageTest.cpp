/*
 * Exercises file access, folder creation, property lists and the settings store against real files
 * inside a Sandbox folder. Failures are provoked on purpose, with a full disk, a missing folder or
 * damaged content, and the tests then look at what is left on disk. The settings tests drop the
 * store instance and fetch a new one, so whatever they read afterwards must have come from the
 * file and not from memory.
 */
#include <gmock/gmock.h>

#include "platform/io/KeyValueStore.h"
#include "platform/io/PropertyList.h"
#include "support/Sandbox.h"

namespace pixtarn {
namespace {

using namespace std::string_literals;
using std::filesystem::perms;
using testing::ElementsAre;
using testing::SizeIs;

class Storage : public testing::Test {
protected:
    // The destructor body runs before the members are destroyed, so the store is released while
    // the sandbox folder still exists.
    ~Storage() override { KeyValueStore::releaseInstance(); }

    // Imitates a restart of the program. A reference from an earlier call must not be used after
    // the next one.
    static KeyValueStore& restartedStore() {
        KeyValueStore::releaseInstance();
        return *KeyValueStore::getInstance();
    }

    Sandbox sandbox;
    const std::string settingsFile = "data/" + std::string(KeyValueStore::kFileName);
};

TEST_F(Storage, ReadsAssetsByRelativePathAndFilesByAbsolutePath) {
    // The s suffix keeps the NUL byte, at which a plain literal would be cut off. The expected
    // content is therefore 40,002 bytes long.
    const std::string bytes = std::string(40'000, 'x') + "\0\xFF"s;
    const std::string fullPath = sandbox.put("assets/sound/a.bin", bytes);

    EXPECT_EQ(files::readFile("sound/a.bin"), bytes);
    EXPECT_EQ(files::readFile(fullPath), bytes);
    // An empty path, a folder and an absent file all give nullopt, which stays distinct from a
    // file that exists and is empty.
    for (const char* noFile : {"", "sound", "sound/b.bin"}) {
        EXPECT_FALSE(files::fileExists(noFile)) << noFile;
        EXPECT_EQ(files::readFile(noFile), std::nullopt) << noFile;
    }
}

TEST_F(Storage, AFailedOrAbandonedWriteLeavesTheOldContentAndNoLitter) {
    const std::string path = sandbox.put("data/game", "old content");
    bool written = true;
    {
        // The disk is full only inside this block, so the result is carried out in a variable and
        // checked afterwards.
        const FullDisk disk;
        written = files::writeFile(path, "much longer new content");
    }
    EXPECT_FALSE(written);
    // The temporary object dies at the end of this statement without a commit, which must discard
    // the appended text.
    files::AtomicFile(path).append("never committed");
    EXPECT_FALSE(files::writeFile(sandbox.path("data/missing/game"), "x"));
    ASSERT_TRUE(files::createFolders(sandbox.path("data/folder")));
    EXPECT_FALSE(files::writeFile(sandbox.path("data/folder"), "x"));

    EXPECT_EQ(files::readFile(path), "old content");
    // The folder created above is not listed here, so an additional entry could only be a leftover
    // of one of the failed writes.
    EXPECT_THAT(sandbox.filesIn("data"), ElementsAre("game"));
}

TEST_F(Storage, CreatesNestedFoldersAndKeepsOnlyTheLastPrivate) {
    ASSERT_TRUE(files::createFolders(sandbox.path("a//b/c/"), files::Access::OwnerOnly));
    const auto permissions = [&](auto folder) { return std::filesystem::status(sandbox.path(folder)).permissions(); };
    EXPECT_EQ(permissions("a/b/c"), perms::owner_all);
    // Owner-only access goes to the last folder alone: "b", created on the way, has the same
    // permissions as the ordinary "data".
    EXPECT_EQ(permissions("a/b"), permissions("data"));

    const std::string file = sandbox.put("a/file", "");
    EXPECT_FALSE(files::createFolders(file));
    EXPECT_FALSE(files::createFolders(file + "/below"));
}

TEST_F(Storage, APropertyListOfTheOtherKindIsNothing) {
    const std::string path = sandbox.path("data/list");
    ASSERT_TRUE(plist::writeArray({"0", "1"}, path));
    EXPECT_EQ(plist::readArray(path), (ValueArray{"0", "1"}));
    EXPECT_EQ(plist::readDictionary(path), std::nullopt);
}

TEST_F(Storage, OnlyFlushedSettingsSurviveAndOnlyTheOwnerReadsThem) {
    KeyValueStore& store = restartedStore();
    // Zero and the empty string are real values. The defaults 9 and "none" differ from them, so a
    // lost entry would show.
    store.setInt("wins", 0);
    store.setString("token", "");
    ASSERT_TRUE(store.flush());
    store.setInt("unflushed", 1);

    const KeyValueStore& again = restartedStore();
    EXPECT_EQ(again.getInt("wins", 9), 0);
    EXPECT_EQ(again.getString("token", "none"), "");
    EXPECT_EQ(again.getInt("unflushed", 9), 9);
    EXPECT_EQ(std::filesystem::status(sandbox.path(settingsFile)).permissions(),
              perms::owner_read | perms::owner_write);

    // Moving the writable path is enough to leave the old settings behind, even without releasing
    // the instance here.
    files::setWritablePath(sandbox.path("another"));
    EXPECT_FALSE(KeyValueStore::getInstance()->contains("wins"));
}

TEST_F(Storage, AFailedFlushIsReportedAndMadeUpForLater) {
    KeyValueStore& store = restartedStore();
    store.setInt("score", 5);
    bool flushed = true;
    {
        const FullDisk disk;
        flushed = store.flush();
    }
    EXPECT_FALSE(flushed);
    EXPECT_THAT(sandbox.logged(LogPriority::Error), SizeIs(1));

    // Nothing is set in between, so this flush can only succeed in saving the score if the failed
    // one left it pending.
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(restartedStore().getInt("score"), 5);
}

TEST_F(Storage, EveryUnreadableSettingsFileIsKeptAside) {
    // The second round finds ".unreadable" already taken and must move its file to ".unreadable2",
    // so the first damaged file is not overwritten.
    for (const char* damaged : {"<plist><dict><key>first", "second"}) {
        sandbox.put(settingsFile, damaged);
        KeyValueStore& store = restartedStore();
        store.setInt("fresh", 1);
        ASSERT_TRUE(store.flush());
    }
    EXPECT_EQ(files::readFile(sandbox.path(settingsFile + ".unreadable")), "<plist><dict><key>first");
    EXPECT_EQ(files::readFile(sandbox.path(settingsFile + ".unreadable2")), "second");
    EXPECT_EQ(restartedStore().getInt("fresh"), 1);
}

}  // namespace
}  // namespace pixtarn
