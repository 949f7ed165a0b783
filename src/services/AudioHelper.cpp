/*
 * Plays the game's short sounds while the sound setting is on. The setting is cached in a flag
 * that the notification refreshes, so playing a sound does not read the settings.
 */
#include "services/AudioHelper.h"

#include "platform/io/Audio.h"
#include "services/Notifications.h"
#include "services/SettingFactory.h"
#include "services/SingletonSlot.h"

namespace pixtarn {

void playSoundFile(std::string_view name) {
    AudioHelper::sharedInstance()->playSound(name);
}

AudioHelper* AudioHelper::sharedInstance() {
    return SingletonSlot<AudioHelper>::get();
}

void AudioHelper::releaseShareInstance() {
    SingletonSlot<AudioHelper>::release();
}

AudioHelper::AudioHelper()
    : settingChanges_(NotificationCenter::addObserver(notification::kChangedSoundEffect,
                                                      [this](const Value& object) { AudioSettingChanged(object); })) {
    // The subscription reports later changes only, so the present setting is read once here.
    AudioSettingChanged();
}

AudioHelper::~AudioHelper() {
    // The subscription ends first, so that no notification can preload effects into audio that has
    // been shut down.
    settingChanges_.reset();
    Audio::end();
}

std::string AudioHelper::getSoundPath(std::string_view name) {
    return "sound/" + std::string(name) + ".mp3";
}

void AudioHelper::playSound(std::string_view name) const {
    if (enabled_) Audio::playEffect(getSoundPath(name));
}

void AudioHelper::loadResource() {
    for (const char* name : {"btn", "hint", "input", "invalid", "win", "start"}) {
        Audio::preloadEffect(getSoundPath(name));
    }
    preloaded_ = true;
}

void AudioHelper::AudioSettingChanged(const Value& /*object*/) {
    enabled_ = isSettingOn(setting::kSoundEffectEnable);
    // Effects are loaded when sound is first found on, and stay loaded when it is turned off.
    if (enabled_ && !preloaded_) loadResource();
}

}  // namespace pixtarn
