/*
 * Checks the extraction of zip archives and the unpacking of the bundled puzzle archives at
 * startup. The first fixture extracts built archives into a sandbox folder, including damaged and
 * hostile ones. The second packs six small encrypted archives, and launch() runs the whole
 * sequence: release, start the workers, wait for them, then drain the main thread so that their
 * reports arrive. Saved settings decide whether a later launch unpacks again.
 */
#include "platform/io/NotificationCenter.h"
#include "services/Notifications.h"
#include "services/ResourceStartupLoad.h"
#include "services/ServicesFixture.h"
#include "services/SettingFactory.h"
#include "services/Utility.h"
#include "services/VtZipArchive.h"
#include "support/ZipBuilder.h"

namespace pixtarn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class Zip : public ServicesFixture {
protected:
    // The destination lies one level below "out", so an entry that climbs out with ".." would
    // still show up in a listing of "out".
    bool extract(const std::string& bytes) {
        return VtZipArchive::extract(sandbox.put("archive.zip", bytes), sandbox.path("out/in/"));
    }

    std::optional<std::string> extracted(const std::string& name) {
        return files::readFile(sandbox.path("out/in/" + name));
    }
};

TEST_F(Zip, ExtractsOverwritesAndCreatesUnlistedFolders) {
    const std::string large(10'000, 'x');
    // A name that ends in a slash or a backslash stands for a folder, even if nothing is put into
    // it.
    ASSERT_TRUE(extract(buildZip({{"a/"}, {"empty\\"}, {"a/one", "old and longer"}})));
    // "new" is shorter than the text it replaces, so leftover bytes would show. No entry announces
    // b/c, "three.." only looks like a step upwards, and the seven zero bytes after the archive
    // must not matter.
    ASSERT_TRUE(extract(buildZip({{"a/one", "new"}, {"b/c/two", large}, {"b\\three..", ""}}) + std::string(7, '\0')));

    EXPECT_EQ(extracted("a/one"), "new");
    EXPECT_EQ(extracted("b/c/two"), large);
    EXPECT_EQ(extracted("b/three.."), "");
    EXPECT_TRUE(files::folderExists(sandbox.path("out/in/empty")));
    EXPECT_THAT(sandbox.logged(LogPriority::Debug), testing::Contains("3  entries in the zip file"));
}

TEST_F(Zip, SkipsEntriesThatWouldLeaveTheDestination) {
    // An entry that would leave the folder is skipped without failing the archive. The s suffix
    // keeps the zero byte inside "..\0/up", which a plain C string would cut to "..".
    EXPECT_TRUE(extract(buildZip({{"../up", "x"},
                                  {"a/../../up", "x"},
                                  {"..\\up", "x"},
                                  {"..\0/up"s, "x"},
                                  {"\\rooted", "x"},
                                  {sandbox.path("out/absolute"), "x"},
                                  {"good", "x"}})));
    EXPECT_THAT(sandbox.filesIn("out"), ElementsAre("in/good"));
}

TEST_F(Zip, ADamagedEntryFailsTheArchiveAndLeavesTheOldFile) {
    sandbox.put("out/in/damaged", "old");
    std::string zip = buildZip({{"damaged", "content"}, {"good", "x"}});
    // One changed letter leaves the structure of the archive intact but breaks the entry's
    // checksum. The search relies on the text lying uncompressed in the archive.
    zip[zip.find("content")] = 'C';

    EXPECT_FALSE(extract(zip));
    EXPECT_EQ(extracted("damaged"), "old");
    // The entry after the damaged one is still extracted, although the result is false.
    EXPECT_THAT(sandbox.filesIn("out"), UnorderedElementsAre("in/damaged", "in/good"));
}

TEST_F(Zip, AFullDiskFailsTheArchiveAndLeavesNoPartialFile) {
    // The archive is written before the disk fills up, so only the extraction meets the limit:
    // 10,000 bytes against 5,000.
    const std::string zip = sandbox.put("archive.zip", buildZip({{"large", std::string(10'000, 'x')}}));
    bool succeeded = true;
    {
        // The limit ends with this block, before the expectations run.
        const FullDisk disk(5'000);
        succeeded = VtZipArchive::extract(zip, sandbox.path("out/"));
    }
    EXPECT_FALSE(succeeded);
    EXPECT_THAT(sandbox.filesIn("out"), IsEmpty());
}

TEST_F(Zip, RefusesWhatIsNoWholeArchive) {
    const std::string zip = buildZip({{"one", "1"}, {"two", "2"}});
    std::string brokenDirectory = zip;
    // These four bytes open a record of the central directory. Searching from the end hits the
    // last one, so the first entry's record stays whole.
    brokenDirectory[zip.rfind("PK\1\2")] = 'X';

    // An archive without entries is refused just like damaged ones.
    for (const std::string& bytes : {""s, "<html>"s, buildZip({}), zip.substr(0, zip.size() / 2), brokenDirectory}) {
        EXPECT_FALSE(extract(bytes)) << bytes;
    }
    // No archive was opened on this object, so there is nothing to extract.
    EXPECT_FALSE(VtZipArchive().unzipFileToAndOverWrite(sandbox.path("out/")));
}

class Unpacking : public ServicesFixture {
protected:
    // The main archives bring their own folder, as in "black/full", while a patch holds a bare
    // file that lands in the existing folder.
    Unpacking() {
        package("black", "black/full");
        package("blackpatch", "patch");
        package("color", "color/full");
        package("colorpatch", "patch");
        package("guanka", "guanka/stages");
        package("black2", "black/extra");
    }

    // The file's content is the archive's name, so a test can tell from the text which archive a
    // file came from.
    void package(const std::string& archive, const std::string& file) {
        sandbox.put("assets/puzzle/" + archive + ".dat", Utility::encrptData(buildZip({{file, archive}})));
    }

    static void launch() {
        releaseServices();
        ResourceStartupLoad::getInstance()->startLoad();
        // The workers must be finished before the drain, or a report posted later would be missed.
        ResourceStartupLoad::getInstance()->waitForWorkers();
        MainThread::drain();
    }

    std::vector<std::string> library() { return sandbox.filesIn("data/RootDirectory/puzzle"); }

    int notifications = 0;
    int failures = 0;
    // Each observer checks that the state is already final when the notification goes out. The
    // counts run on over several launches of one test.
    const Subscription subscription =
        NotificationCenter::addObserver(notification::kPuzzleUnzipFinished, [this](auto&) {
            EXPECT_TRUE(isSettingOn(setting::kResourceExtracted));
            ++notifications;
        });
    const Subscription failureSubscription =
        NotificationCenter::addObserver(notification::kPuzzleUnzipFailed, [this](auto&) {
            EXPECT_TRUE(ResourceStartupLoad::getInstance()->hasFailed());
            ++failures;
        });
};

TEST_F(Unpacking, HappensOnceAndAnnouncesItselfOnce) {
    launch();
    EXPECT_THAT(library(), UnorderedElementsAre("black/full", "black/extra", "color/full", "guanka/stages"));
    EXPECT_EQ(files::readFile(KbFileUtil::getPuzzleColorDirectory() + "full"), "color");
    EXPECT_THAT(sandbox.filesIn("data/RootDirectory/temp"), IsEmpty());
    EXPECT_THAT(sandbox.logged(LogPriority::Error), IsEmpty());

    // The deleted folder does not come back: once the settings say that everything is unpacked, a
    // launch leaves the library alone.
    KbFileUtil::deleteDirectory(KbFileUtil::getPuzzleBlackDirectory());
    launch();
    EXPECT_THAT(library(), UnorderedElementsAre("color/full", "guanka/stages"));
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(failures, 0);
}

TEST_F(Unpacking, AFolderThatExistsGetsItsPatch) {
    KbFileUtil::createDirectory(KbFileUtil::getPuzzleColorDirectory());
    launch();
    EXPECT_THAT(library(), UnorderedElementsAre("black/full", "black/extra", "color/patch", "guanka/stages"));
}

TEST_F(Unpacking, AMissingMainArchiveStopsAllThreeUntilTheNextLaunch) {
    // If one main archive is missing, none of the three is unpacked. The extra archive has its own
    // setting and goes ahead.
    KbFileUtil::deleteFile(sandbox.path("assets/puzzle/guanka.dat"));
    launch();
    EXPECT_THAT(library(), ElementsAre("black/extra"));
    EXPECT_FALSE(isSettingOn(setting::kResourceExtracted));
    EXPECT_TRUE(isSettingOn(setting::kResourceExtractedExtra));
    EXPECT_THAT(sandbox.logged(LogPriority::Error), ElementsAre(HasSubstr("guanka.dat")));
    EXPECT_EQ(notifications, 0);
    EXPECT_EQ(failures, 1);

    package("guanka", "guanka/stages");
    launch();
    // The extra archive created the black folder during the first launch, so black now gets its
    // patch instead of the full archive.
    EXPECT_THAT(library(), UnorderedElementsAre("black/patch", "black/extra", "color/full", "guanka/stages"));
    EXPECT_THAT(sandbox.filesIn("data/RootDirectory/temp"), IsEmpty());
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(failures, 1);
}

TEST_F(Unpacking, ADamagedMainArchiveIsNoSuccessThoughTheOthersAreUnpacked) {
    // Unlike a missing archive, one that is present but unreadable does not hold back the other
    // two. The setting stays off all the same.
    sandbox.put("assets/puzzle/black.dat", "damaged");
    launch();
    EXPECT_THAT(library(), UnorderedElementsAre("black/extra", "color/full", "guanka/stages"));
    EXPECT_FALSE(isSettingOn(setting::kResourceExtracted));
    EXPECT_THAT(sandbox.logged(LogPriority::Error), ElementsAre(HasSubstr("black.dat")));
}

TEST_F(Unpacking, TheExtraArchiveFailsAlone) {
    sandbox.put("assets/puzzle/black2.dat", "damaged");
    launch();
    // A broken extra archive does not keep the main three from being announced as finished.
    EXPECT_EQ(notifications, 1);
    EXPECT_FALSE(isSettingOn(setting::kResourceExtractedExtra));
}

TEST_F(Unpacking, ExitWaitsForTheWorkersAndDropsTheirReports) {
    ResourceStartupLoad::getInstance()->startLoad();
    // A second start while the first is under way must not disturb it.
    ResourceStartupLoad::getInstance()->startLoad();
    ResourceStartupLoad::releaseInstance();

    // Nothing here waits explicitly, so the four files prove that releaseInstance returned only
    // after the workers had finished.
    EXPECT_EQ(library().size(), 4U);
    MainThread::drain();
    EXPECT_EQ(notifications, 0);
}

}  // namespace
}  // namespace pixtarn
