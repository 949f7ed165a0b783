/*
 * Drives the page of extra puzzle packs against a stub service, from fetching the list to
 * unpacking a download and playing from it. Tests script the answers and may put a list copy on
 * disk with a chosen fetch time before they open the page, because opening it reads the copy and
 * may ask for a new one. Answers can be held back to look at the page while it waits. Results are
 * read from the screen, the disk, the stored fetch time and the recorded requests.
 */
#include "library/ListTest.h"
#include "platform/io/Files.h"
#include "services/KbUserDefault.h"
#include "support/StubService.h"
#include "support/ZipBuilder.h"
#include "ui/StatusPanels.h"

namespace pixtarn {
namespace {

constexpr const char* kListRequest = "name=zazavezidov/black/blackpuzzle.txt";
constexpr const char* kPackRequest = "name=zazavezidov/black/pets.dat";
constexpr const char* kFailure = "REGISTER_SCENE_FAILURE";
constexpr const char* kQuestion = "MORE_PUZZLE_SCENE_DOWNLOAD_QUERY";
constexpr int kThreeDays = 259200;

ValueMap pack(const char* title, const char* folder = "pets", const char* download = "pets.dat") {
    return {{"t", 0}, {"s", title}, {"d", download}, {"f", folder}};
}

std::string archiveOf(const std::vector<ZipEntry>& entries) {
    return Utility::encrptData(buildZip(entries));
}

// Four entries let row 3 of the unpacked pack be played, and the upper-case extension has to be
// accepted for the pack to count as downloaded.
std::string petsArchive() {
    return archiveOf({{"pets/", ""}, {"pets/Pets.TXT", dataFileText(sampleEntries(4))}});
}

/// Comes before the driver, which is given its address.
struct WithService {
    StubService service;
};

// Bases are built from left to right and destroyed in reverse, so the stub has its URL before
// ListTest needs it and outlives ListTest.
class Packs : public WithService, public ListTest {
protected:
    Packs() : ListTest(service.url()) {}

    // The default of -1 is also what fetchTime() reads when no time is stored. Such a copy never
    // counts as stale, so opening the page sends no list request.
    void putCopy(ValueArray packs, int fetchTime = -1) const {
        putFile(copyPath, dataFileText(std::move(packs)));
        KbUserDefault::saveInt(fetchTime, setting::kFetchMorePuzzleBlackTime);
    }
    [[nodiscard]] static int fetchTime() { return KbUserDefault::readInt(setting::kFetchMorePuzzleBlackTime, -1); }

    void open(PuzzleType kind = PuzzleTypeBlack) {
        page = driver.showNode(std::make_shared<MorePuzzleListScene>(kind));
        driver.advance(0.5s);
    }
    void openAndFetch(PuzzleType kind = PuzzleTypeBlack) {
        open(kind);
        driver.waitForNetwork();
    }

    // Row 0 must not be ticked yet, as tapping a ticked row opens its puzzles instead of asking.
    void startDownload() {
        tapRow(0);
        driver.tapKey("OK");
    }
    void awaitToast() {
        driver.waitForNetwork();
        driver.advance(0.5s);
    }

    [[nodiscard]] bool isWaiting() const { return driver.find<WaitLayer>() != nullptr; }
    [[nodiscard]] bool isTicked(int item) const { return row(item)->arrow->imagePath().ends_with("ok_indicator.png"); }

    const std::string copyPath = KbFileUtil::getRootDirectory() + "blackpuzzle.txt";
    const std::string petsFolder = KbFileUtil::getPuzzleDirectory() + "pets/";
    MorePuzzleListScene* page = nullptr;
};

TEST_F(Packs, TheFirstVisitWaitsForTheListAndKeepsIt) {
    const std::string list = dataFileText({pack("Pets"), ValueMap{{"t", 2}, {"s", "Fruit"}, {"p", "new"}}});
    service.answer(kListRequest, {list});
    service.stall(kListRequest);
    open();
    EXPECT_TRUE(isWaiting());

    service.release(kListRequest);
    driver.waitForNetwork();
    EXPECT_FALSE(isWaiting());
    EXPECT_THAT(driver.texts(),
                testing::UnorderedElementsAre("More Puzzles", "1.", "Pets Pack", "2.", "Fruit Pack (new)"));
    EXPECT_THAT(row(1)->icon->imagePath(), testing::EndsWith("block-icon-2.png"));
    EXPECT_EQ(KbFileUtil::readFile(copyPath), list);

    openAndFetch();
    EXPECT_TRUE(driver.showsText("Pets Pack"));
    EXPECT_EQ(service.requests().size(), 1U);

    // Each puzzle type has its own list, so the black copy is no help here. With no answer set for
    // this one, the page has to report a failure and stop waiting.
    openAndFetch(PuzzleTypeColor);
    EXPECT_EQ(service.requests("name=zazavezidov/color/colorpuzzle.txt").size(), 1U);
    EXPECT_TRUE(driver.shows(kFailure));
    EXPECT_FALSE(isWaiting());
}

TEST_F(Packs, ACopyIsStaleAfterThreeDaysIfItsTimeIsKnown) {
    const PackListFile file(PuzzleTypeBlack);
    EXPECT_FALSE(file.isStale(Utility::getNowIntervalInt()));
    ASSERT_TRUE(file.replace(dataFileText({}), 1000));
    // The limit itself is still fresh: with a fetch time of 1000, the copy is fresh at 260200 and
    // stale at 260201.
    EXPECT_FALSE(file.isStale(1000 + kThreeDays));
    EXPECT_TRUE(file.isStale(1001 + kThreeDays));
}

TEST_F(Packs, AnOldCopyIsRenewedForTheNextVisitAndADamagedOneAtOnce) {
    service.answer(kListRequest, {dataFileText({pack("New")})});
    putCopy({pack("Old")}, 1000);
    openAndFetch();
    EXPECT_TRUE(driver.showsText("Old Pack"));
    EXPECT_FALSE(row(1));
    EXPECT_GT(fetchTime(), 1000);
    open();
    EXPECT_TRUE(driver.showsText("New Pack"));

    // The renewal has just stored a recent time, so only the unreadable content can cause the next
    // request.
    putFile(copyPath, "<html>");
    openAndFetch();
    EXPECT_TRUE(driver.showsText("New Pack"));
}

TEST_F(Packs, AnAnswerThatIsNoPackListSparesTheCopy) {
    // The time of 1000 makes the copy stale. A refused answer must leave it so, which is why each
    // round of the loop asks again.
    putCopy(ValueArray(4, pack("Pets")), 1000);
    const auto copy = KbFileUtil::readFile(copyPath);
    const StubAnswer answers[] = {
        {.body = dataFileText({pack("New")}), .status = 500},
        {.body = dataFileText({pack("New")}), .truncated = true},
        {""},
        {"<html><body>Please sign in to the network</body></html>"},
        {plist::serialize(ValueMap{{"data", "text"}})},
        {dataFileText({"text"})},
    };
    for (const StubAnswer& answer : answers) {
        SCOPED_TRACE(answer.body);
        service.answer(kListRequest, answer);
        openAndFetch();
        ASSERT_TRUE(driver.shows(kFailure));
        EXPECT_TRUE(driver.showsText("Pets Pack"));
        // The error may not cover the list: its top edge lies no higher than the bottom edge of
        // the fourth row.
        EXPECT_LE(driver.find<ErrorLayer>()->screenBox().top(), row(3)->screenBox().y);
        EXPECT_EQ(KbFileUtil::readFile(copyPath), copy);
        EXPECT_EQ(fetchTime(), 1000);
    }
}

TEST_F(Packs, ADownloadedPackIsTickedAndCanBePlayed) {
    service.answer(kPackRequest, {petsArchive()});
    // Pets and Twin share a folder, so a single download has to tick both, but not Other.
    putCopy({pack("Pets"), pack("Twin"), pack("Other", "other")});
    putFile(petsFolder + "readme.md", "A folder without a collection asks for the download too.");
    open();
    startDownload();
    awaitToast();
    EXPECT_TRUE(driver.shows("SUCCEED"));
    EXPECT_FALSE(isWaiting());
    EXPECT_TRUE(isTicked(0) && isTicked(1));
    EXPECT_FALSE(isTicked(2));
    EXPECT_THAT(files::listFolder(KbFileUtil::getTempDirectory()), IsEmpty());

    tapRow(0);
    tapRow(3);
    EXPECT_EQ(playedPuzzle().name, "More Puzzles(Pets Pack) / No. 4");
    EXPECT_TRUE(playedPuzzle().isMore);
}

TEST_F(Packs, ABadDownloadFailsLeavesNothingAndCanBeTriedAgain) {
    putCopy({pack("Pets")});
    open();
    const std::string archive = petsArchive();
    const StubAnswer answers[] = {
        {.body = archive, .status = 500},
        {.body = archive, .truncated = true},
        {archive.substr(0, archive.size() / 2)},
        {"<html>Not an archive</html>"},
        {archiveOf({{"../escaped.txt", "hostile"}})},
    };
    for (const StubAnswer& answer : answers) {
        // The index is traced because most bodies are binary; the subtraction works since the loop
        // variable refers into the array.
        SCOPED_TRACE(&answer - answers);
        service.answer(kPackRequest, answer);
        startDownload();
        awaitToast();
        EXPECT_TRUE(driver.shows("FAIL"));
        EXPECT_FALSE(isWaiting() || isTicked(0));
        EXPECT_THAT(files::listFolder(KbFileUtil::getTempDirectory()), IsEmpty());
        // Gives the message time to go, as a FAIL left on screen would satisfy the check of the
        // next round.
        driver.advance(2s);
    }
    EXPECT_FALSE(KbFileUtil::fileExist(KbFileUtil::getRootDirectory() + "escaped.txt"));

    service.answer(kPackRequest, {archive});
    startDownload();
    awaitToast();
    EXPECT_TRUE(isTicked(0));
}

TEST_F(Packs, CancellingOrLeavingDropsTheAnswers) {
    service.answer(kListRequest, {dataFileText({pack("New")})});
    service.answer(kPackRequest, {petsArchive()});
    service.stall("");
    putCopy({pack("Pets")}, 1000);
    open();
    startDownload();
    // The stale copy caused the first request and the download the second; both are held.
    ASSERT_TRUE(service.waitForRequests(2));
    driver.tapKey("MORE_PUZZLE_SCENE_NETWORK");
    driver.advance(0.5s);
    EXPECT_TRUE(driver.shows("CANCEL_DOWNLOAD"));
    EXPECT_FALSE(isWaiting());

    // Another download is under way when the page is left. Once released, the held answers may
    // neither unpack the folder nor renew the fetch time.
    startDownload();
    ASSERT_TRUE(service.waitForRequests(3));
    driver.pressBack();
    EXPECT_THAT(stack(), IsEmpty());
    service.release("");
    driver.waitForNetwork();
    EXPECT_FALSE(KbFileUtil::isDirectoryExist(petsFolder));
    EXPECT_EQ(fetchTime(), 1000);
}

TEST_F(Packs, NamesFromTheServiceCannotReachOtherFoldersOrUrls) {
    for (const char* folder : {"", "..", "pets/inner", "a\\b"}) {
        // A readable collection in these places would earn the row a tick if the folder name were
        // followed.
        putFile(KbFileUtil::getPuzzleDirectory() + folder + "/bait.txt", dataFileText(sampleEntries(1)));
    }
    for (const char* folder : {"", ".", "..", "pets/inner", "a\\b"}) {
        SCOPED_TRACE(folder);
        putCopy({pack("Pets", folder, "a b&name=#.dat")});
        open();
        EXPECT_FALSE(isTicked(0));
        tapRow(0);
        EXPECT_TRUE(driver.shows(kQuestion));
    }
    driver.tapKey("OK");
    driver.waitForNetwork();
    // Space, &, = and # have to be escaped, or the rest of the name would be read as something
    // else.
    EXPECT_EQ(service.requests("name=zazavezidov/black/a%20b%26name%3D%23.dat").size(), 1U);
}

TEST_F(Packs, OnlyTheDownloadQuestionAboutANamedArchiveStartsOne) {
    putCopy({pack("Pets"), pack("Nameless", "other", "")});
    open();
    // The right context is an array of 111 and a row index. Refused are a lone value, another
    // number in front, a negative index, row 1, whose archive has no name, and row 2, which is
    // past the two entries.
    for (const Value& context :
         ValueArray{{}, 111, ValueArray{112, 0}, ValueArray{111, -1}, ValueArray{111, 1}, ValueArray{111, 2}}) {
        page->didDialogOKClicked(context);
        EXPECT_FALSE(isWaiting());
    }
    page->didDialogOKClicked(ValueArray{111, 0});
    EXPECT_TRUE(isWaiting());
}

}  // namespace
}  // namespace pixtarn
