#pragma once

#include <memory>
#include <string>

namespace pixtarn {

/// Where sound goes. Paths name packaged assets, such as "sound/btn.mp3".
class AudioOutput {
public:
    virtual ~AudioOutput() = default;

    virtual void playEffect(const std::string& path) = 0;
    virtual void preloadEffect(const std::string& /*path*/) {}
    virtual void pauseAll() {}
    virtual void resumeAll() {}
    /// Stops all sound and lets go of the device and the loaded effects, until the next use.
    virtual void end() {}
};

/// The sound device, through SDL2_mixer. It is open only while there is something to play. Without a device the
/// output is silent; a missing or damaged file logs one line.
[[nodiscard]] std::shared_ptr<AudioOutput> createMixerOutput();

/// Short sound effects. Silent until an output is set. Main thread only.
class Audio {
public:
    /// Null takes the output away.
    static void setOutput(std::shared_ptr<AudioOutput> output);

    static void preloadEffect(const std::string& path);
    /// Once, at full gain.
    static void playEffect(const std::string& path);
    static void pauseAll();
    static void resumeAll();
    static void end();
};

}  // namespace pixtarn
