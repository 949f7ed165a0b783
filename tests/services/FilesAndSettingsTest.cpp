/*
 * Tests file handling and settings against a sandbox on disk. The file tests cover listing,
 * copying, failed writes, the paths inside a saved game and the background search for saved files.
 * The settings tests write through the stores, read the file or release the services as a restart
 * would, and check what is left.
 */
#include "platform/io/KeyValueStore.h"
#include "platform/io/PropertyList.h"
#include "services/FileFinder.h"
#include "services/KbUserDefault.h"
#include "services/ServicesFixture.h"
#include "services/SettingFactory.h"

namespace pixtarn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

using GameFiles = ServicesFixture;
using Settings = ServicesFixture;

TEST_F(GameFiles, TheLaunchCreatesTheFoldersBelowTheRoot) {
    std::vector<std::string> folders;
    std::vector<std::string> files;
    const std::string root = sandbox.path("data/RootDirectory/");
    KbFileUtil::FindAllFile(root, folders, files, "");
    EXPECT_THAT(folders, UnorderedElementsAre(root + "puzzle/", root + "temp/", root + "KbSaved/", root + "puzzlepass/",
                                              root + "olddailypass/"));
}

TEST_F(GameFiles, ListsOneLevelByExtensionInAnyCase) {
    // The names probe the filter: "txt" has no dot, "c.txt.bak" ends differently, and "sub.txt" is
    // a folder, which is listed as one whatever the extension asked for. The file inside it is one
    // level too deep.
    for (const char* name : {"a.txt", "b.TXT", "c.txt.bak", "txt", "sub.txt/d.txt"}) sandbox.put("p.txt/"s + name, "");
    const std::string folder = sandbox.path("p.txt/");
    std::vector<std::string> folders;
    std::vector<std::string> files{"earlier"};

    KbFileUtil::FindAllFile(folder, folders, files, "txt");
    // A missing folder adds nothing, and the lists are appended to, so "earlier" stays.
    KbFileUtil::FindAllFile(sandbox.path("missing/"), folders, files, "");

    EXPECT_THAT(folders, ElementsAre(folder + "sub.txt/"));
    EXPECT_THAT(files, UnorderedElementsAre("earlier", folder + "a.txt", folder + "b.TXT"));
    EXPECT_TRUE(KbFileUtil::deleteDirectory(folder));
    EXPECT_FALSE(KbFileUtil::isDirectoryExist(folder));
}

TEST_F(GameFiles, AFailedCopyOrWriteIsReportedAndKeepsTheOldFile) {
    sandbox.put("assets/new", "the new content");
    const std::string path = sandbox.put("data/file", "old");
    EXPECT_FALSE(KbFileUtil::copyFile("missing", path));
    bool anyWritten = true;
    {
        const FullDisk disk;
        // One success is enough to make this true, so false means that all three writes failed.
        // The result is checked only after the disk has room again.
        anyWritten = KbFileUtil::copyFile("new", path) || KbFileUtil::writeToFile("too long", path) ||
                     KbFileUtil::writeTextFile("too long", path);
    }
    EXPECT_FALSE(anyWritten);
    // The old text is still whole, so a failed write must not have emptied the target first.
    EXPECT_EQ(KbFileUtil::readFile(path), "old");

    EXPECT_TRUE(KbFileUtil::copyFile("new", path));
    EXPECT_EQ(KbFileUtil::readFile(path), "the new content");
    // An empty file gives no value rather than an empty string.
    EXPECT_EQ(KbFileUtil::readFile(sandbox.put("data/empty", "")), std::nullopt);
}

TEST_F(GameFiles, ASavedGameMovesUnderTheCurrentRoot) {
    const std::string root = KbFileUtil::getRootDirectory();
    const auto game = [](const std::string& puzzle, const std::string& images) {
        return ValueMap{{"puzzlepath", puzzle}, {"KSaveImagePath", images}, {"cell", "-1 0"}};
    };
    const auto reread = [&](const ValueMap& stored) {
        EXPECT_TRUE(plist::writeDictionary(stored, root + "saveblack.dat"));
        return KbFileUtil::readContinueDictionaryFile(root + "saveblack.dat");
    };

    // The second root contains the folder names several times, so cutting at the first
    // "RootDirectory/" would leave "puzzle/RootDirectory/" in the new path. The third has no such
    // folder, and its paths are moved all the same.
    for (const char* oldRoot :
         {"/old/RootDirectory/", "/home/puzzlepass/RootDirectory/puzzle/RootDirectory/", "/old/"}) {
        EXPECT_EQ(reread(game(oldRoot + "puzzle/black/a.txt"s, oldRoot + "puzzlepass/a/"s)),
                  game(root + "puzzle/black/a.txt", root + "puzzlepass/a/"))
            << oldRoot;
    }
    // Here the paths come back as they were stored.
    EXPECT_EQ(reread(game("/old/puzzle/a.txt", "")), game("/old/puzzle/a.txt", ""));
    EXPECT_EQ(KbFileUtil::readContinueDictionaryFile(sandbox.put("data/damaged", "<plist>")), std::nullopt);
}

TEST_F(GameFiles, TheFinderListsSavedFilesOnAWorker) {
    const std::string saved = sandbox.put("data/RootDirectory/KbSaved/one.kb", "");
    sandbox.put("data/RootDirectory/KbSaved/two.txt", "");
    FileFinder* finder = FileFinder::getInstance();
    // The second request follows at once, and the file must still be listed a single time.
    finder->requestFindSavedKubrel();
    finder->requestFindSavedKubrel();

    ASSERT_TRUE(drainUntil([&] { return finder->isFindSavedKubrelStopped(); }));
    EXPECT_THAT(finder->foundFiles(), ElementsAre(saved));
}

TEST_F(Settings, DefaultsAreNotStoredAndChangesAreAtOnce) {
    SettingFactory* settings = SettingFactory::instance();
    EXPECT_EQ(settings->getValueForKey("KSettingAutoFillEnable"), 1);
    EXPECT_EQ(settings->getValueForKey("KResourceExtractedSucc158"), 0);
    // The value comes first and the key second. This goes past the factory, which still answers 0
    // for the key.
    KbUserDefault::saveInt(7, setting::kGameWinNumberForAll);
    EXPECT_EQ(settings->getValueForKey(setting::kGameWinNumberForAll), 0);

    settings->setValueForKey(setting::kAutoFillEnable, 0);
    EXPECT_FALSE(isSettingOn(setting::kAutoFillEnable));
    // Just the two saved keys are in the file: reading a default stored nothing, and the factory's
    // 0 did not replace the 7.
    EXPECT_EQ(plist::readDictionary(files::writablePath().append(KeyValueStore::kFileName)),
              (ValueMap{{"KGameWinNumberForAll", 7}, {"KSettingAutoFillEnable", 0}}));

    releaseServices();
    EXPECT_FALSE(isSettingOn(setting::kAutoFillEnable));
}

TEST_F(Settings, EveryKindOfValueSurvivesARestart) {
    KbUserDefault::saveData("\0\xFF"s, "data");
    KbUserDefault::saveBool(false, "flag");
    KbUserDefault::saveString("text", "string");
    // Without the flush this value is lost when the services are released, so the read below gives
    // its fallback of -1.
    KbUserDefault::saveInt(1, "unflushed", false);
    releaseServices();

    EXPECT_EQ(KbUserDefault::readData("data"), "\0\xFF"s);
    // The fallback is the opposite of what was saved, so a lost value would show.
    EXPECT_FALSE(KbUserDefault::readBool("flag", true));
    EXPECT_EQ(KbUserDefault::readString("string"), "text");
    EXPECT_EQ(KbUserDefault::readInt("unflushed", -1), -1);
}

}  // namespace
}  // namespace pixtarn
