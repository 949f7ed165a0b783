/*
 * Fetches files and daily puzzles through the download action and checks which names get an
 * answer. Daily puzzles come from the pool in files/dailies.txt by date; other names are looked up
 * in the files folder. Names go into the query as they stand, so a test does its own
 * percent-encoding.
 */
#include "server/ServerFixture.h"

namespace pixtarn::server {
namespace {

class Downloads : public ServerFixture {
protected:
    std::string download(const std::string& name) const { return get("upload/get.action?name=" + name); }
    std::string daily(const std::string& name) const { return download("raverirevuredaz/" + name); }
};

TEST_F(Downloads, EveryDayUpToTodayHasItsPuzzle) {
    EXPECT_EQ(daily("2020/20200601.txt"), "HTTP 404") << "no pool yet";
    writeFile(folder / "files/dailies.txt", "black;a\ncolor;b\nblack;c\n");

    EXPECT_EQ(get("clock.action"), R"({"status":"0","data":"20240301"})");
    EXPECT_EQ(daily("2020/20200601.txt"), "black;a");
    EXPECT_EQ(daily("2020/20200603.txt"), "black;c");
    // The pool repeats by days since 2020-06-01: this is day 1368, which leaves 0 when divided by
    // 3 and gives the first line. The next day leaves 1.
    EXPECT_EQ(daily("2024/20240229.txt"), "black;a");
    EXPECT_EQ(daily("2024/20240301.txt"), "color;b");
    for (const char* name : {"2024/20240302.txt", "2020/20200531.txt", "2023/20230229.txt", "2023/20240301.txt", ""}) {
        EXPECT_EQ(daily(name), "HTTP 404") << name;
    }

    now += kDay;
    EXPECT_EQ(get("clock.action"), R"({"status":"0","data":"20240302"})");
    EXPECT_EQ(daily("2024/20240301.txt"), "color;b");
    EXPECT_EQ(daily("2024/20240302.txt"), "black;c");
}

TEST_F(Downloads, ServeTheFilesFolderAndNothingElse) {
    const std::string pack = std::string("\0\xFF\r\n", 4) + std::string(8 << 20, 'x');  // More than a socket buffers.
    writeFile(folder / "files/zazavezidov/black/big pack.dat", pack);
    writeFile(folder / "files/dailies.txt", "tomorrow's puzzle\n");
    // The folder's name begins with "files" too, so comparing paths as mere text would let it
    // through.
    writeFile(folder / "files-private/secret", "secret");
    std::filesystem::create_directory_symlink(folder / "files-private", folder / "files/link");

    EXPECT_TRUE(download("zazavezidov/black/big%20pack.dat") == pack);
    // The pool itself stays hidden under each spelling, since it would reveal the puzzles of
    // coming days.
    for (const std::string& name : std::vector<std::string>{
             "dailies.txt", "./dailies.txt", "zazavezidov/../dailies.txt", "../files/dailies.txt", "dailies.txt%00.dat",
             "../data/service.db", "%2E%2E%2Ffiles-private/secret", "link/secret", folder / "files-private/secret",
             "zazavezidov", "missing", "", std::string(5000, 'n')}) {
        EXPECT_EQ(download(name), "HTTP 404") << name;
    }
}

}  // namespace
}  // namespace pixtarn::server
