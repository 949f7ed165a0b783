/*
 * Plays sounds through the SDL mixer output and checks what reaches the device and the log. The
 * fixture fills a sandbox with one good and one damaged file and installs the output. Each test
 * then picks its SDL driver through the environment, which works only as long as the output does
 * not open the device before its first use.
 */
#include <gmock/gmock.h>

#include "platform/io/Audio.h"
#include "support/Sandbox.h"

namespace pixtarn {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// A quarter of a second of one constant sample, whose two bytes are "@@", in the mixer's own format.
std::string steadyWave() {
    const std::string format = "fmt \x10\0\0\0\x01\0\x02\0\x44\xAC\0\0\x10\xB1\x02\0\x04\0\x10\0"s;
    // The sizes written in the header have to agree with the 44,100 bytes appended here. The
    // suffix s is needed because the header contains zero bytes.
    return "RIFF\x68\xAC\0\0WAVE"s + format + "data\x44\xAC\0\0"s + std::string(44100, '@');
}

class MixerOutput : public testing::Test {
protected:
    MixerOutput() {
        sandbox.put("assets/good.wav", steadyWave());
        sandbox.put("assets/damaged.mp3", "not a sound");
        Audio::setOutput(createMixerOutput());
    }

    // Runs before the sandbox is destroyed, so the output is gone before its files are.
    ~MixerOutput() override { Audio::setOutput(nullptr); }

    Sandbox sandbox;
};

TEST_F(MixerOutput, PlaysAgainAfterItsEndAndComplainsOnceOfEachBadFile) {
    // SDL's "disk" device writes what would be heard to a file.
    const std::string heard = sandbox.path("heard.raw");
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard.c_str(), 1);
    // Opens and ends the sound once, so that the effects below have to start it anew.
    Audio::preloadEffect("good.wav");
    Audio::end();

    // The good file comes last to show that bad ones do not stop it, and the repeated missing.mp3
    // must not add a second warning.
    for (const char* path : {"missing.mp3", "damaged.mp3", "missing.mp3", "good.wav"}) Audio::playEffect(path);

    // The file is read again and again because sound is written while the test goes on, and it may
    // not exist at first.
    EXPECT_TRUE(drainUntil([&] { return files::readFile(heard).value_or("").find("@@@@") != std::string::npos; }));
    EXPECT_THAT(sandbox.logged(LogPriority::Warning), ElementsAre(HasSubstr("missing.mp3"), HasSubstr("damaged.mp3")));
}

// The file itself is good, so the one warning concerns the device. The later calls must neither
// fail nor repeat it.
TEST_F(MixerOutput, IsSilentWithoutADevice) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    Audio::preloadEffect("good.wav");
    Audio::playEffect("good.wav");
    Audio::pauseAll();
    Audio::resumeAll();
    Audio::end();
    EXPECT_THAT(sandbox.logged(LogPriority::Warning), ElementsAre(HasSubstr("without sound")));
}

}  // namespace
}  // namespace pixtarn
