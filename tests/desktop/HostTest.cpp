/*
 * Tests the desktop host's parts without opening a window: command line options, the lock on the
 * data folder, the host's bridge methods and the letterbox arithmetic.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "BuildSettings.h"
#include "desktop/DesktopHost.h"
#include "desktop/Folders.h"
#include "desktop/Letterbox.h"
#include "desktop/Options.h"
#include "support/Driver.h"

namespace pixtarn {
namespace {

// Puts a program name in front, as in a real argv, so that the tests list only the options.
auto parse(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "pixtarn");
    return parseOptions(static_cast<int>(arguments.size()), arguments.data());
}

TEST(Options, DataGoesUnderTheXdgFolderUnlessNamed) {
    setenv("XDG_DATA_HOME", "/somewhere", 1);
    EXPECT_EQ(std::get<Options>(parse({})).dataFolder, "/somewhere/pixtarn");

    const auto options = std::get<Options>(parse({"--size", "540x960", "--data", "here"}));
    EXPECT_EQ(options.windowSize, (Size{540, 960}));
    EXPECT_EQ(options.dataFolder, "here");
}

TEST(Options, ABadOneGivesOneLineAndAFailure) {
    // In turn: no height, a zero side, trailing text, a number beyond 32 bits, an option without
    // its value, and an unknown option.
    for (const char* option :
         {"--size=540", "--size=0x960", "--size=540x960x", "--size=99999999999x5", "--data", "-q"}) {
        const auto exit = std::get<EarlyExit>(parse({option}));
        EXPECT_NE(exit.code, 0) << option;
        // The pattern has to match the whole message, so an empty one or one with a line break
        // fails.
        EXPECT_THAT(exit.message, testing::MatchesRegex("[^\n]+")) << option;
    }
    EXPECT_EQ(std::get<EarlyExit>(parse({"--version"})).code, 0);
    EXPECT_THAT(std::get<EarlyExit>(parse({"--help"})).message, testing::HasSubstr("--service"));
}

TEST(DataFolderLock, MakesAPrivateFolderAndKeepsASecondCopyOut) {
    const TemporaryFolder parent;
    const std::string folder = parent.path() + "share/pixtarn";
    std::string error;
    // The lock lasts as long as this object, so it must stay alive until the second attempt has
    // been refused.
    auto first = DataFolderLock::acquire(folder, error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(std::filesystem::status(folder).permissions(), std::filesystem::perms::owner_all);

    // This attempt comes from the same process, so a lock that held off only other processes would
    // not pass.
    EXPECT_FALSE(DataFolderLock::acquire(folder, error));
    EXPECT_THAT(error, testing::HasSubstr("another copy"));
    first.reset();
    EXPECT_TRUE(DataFolderLock::acquire(folder, error));
    // /dev/null is not a folder, so nothing can be created below it, whatever rights the test runs
    // with.
    EXPECT_FALSE(DataFolderLock::acquire("/dev/null/pixtarn", error));
}

TEST(DesktopHost, EncodesStoreIdsAndHasNoAdvertisements) {
    std::string opened;
    HostBridge::methods() = desktopHostMethods({.openUrl = [&](const std::string& url) { opened = url; }});
    HostBridge::moreAppRecommend("a.b&c=$(d) é");
    // Letters and the dot stay as they are, and the other characters are escaped byte by byte: "é"
    // is two bytes in UTF-8 and gives %C3%A9.
    EXPECT_EQ(opened, std::string(build::kStoreUrl) + "a.b%26c%3D%24%28d%29%20%C3%A9");
    EXPECT_EQ(HostBridge::getAdvPixelHeight(), 0);
    EXPECT_FALSE(HostBridge::isFullAdsReady());
    EXPECT_FALSE(HostBridge::showRewardAds(1));
    // The methods are shared by the process and the lambda refers to the local `opened`, so they
    // must not outlive this test.
    HostBridge::methods() = {};
}

TEST(Letterbox, KeepsTheShapeInTheMiddleOfTheWindow) {
    // The height limits the scale: 960 / 2560 is 0.375, which makes the width 540 and leaves 230
    // on each side.
    EXPECT_EQ(letterbox({1000, 960}, {1440, 2560}), (Rect{230, 0, 540, 960}));
    // Here the width limits it. Of the 41 spare rows, half is 20.5, and the offset is the whole
    // number 20.
    EXPECT_EQ(letterbox({540, 1001}, {1440, 2560}), (Rect{0, 20, 540, 960}));
}

}  // namespace
}  // namespace pixtarn
