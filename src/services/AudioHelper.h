#pragma once

#include <string>
#include <string_view>

#include "platform/io/NotificationCenter.h"

namespace pixtarn {

/// Plays one of "btn" (an accepted tap), "hint", "input", "invalid" (a refused action), "win" and "start", if the
/// sound setting is on.
void playSoundFile(std::string_view name);

/// The sound effects. It follows the sound setting through that setting's notification.
class AudioHelper {
public:
    static AudioHelper* sharedInstance();
    static void releaseShareInstance();

    AudioHelper();
    /// Stops following the setting, then shuts the platform's audio down.
    ~AudioHelper();

    [[nodiscard]] static std::string getSoundPath(std::string_view name);

    void playSound(std::string_view name) const;
    /// Preloads the six effects.
    void loadResource();
    void AudioSettingChanged(const Value& object = {});

private:
    Subscription settingChanges_;
    bool preloaded_ = false;
    bool enabled_ = false;
};

}  // namespace pixtarn
