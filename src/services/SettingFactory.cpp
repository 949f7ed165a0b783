/*
 * Reads the nine settings into memory when the object is created and answers from there, while
 * each change goes to both the cache and the store. A value that other code saves directly in the
 * store is not seen until the object is released and created again.
 */
#include "services/SettingFactory.h"

#include "services/KbUserDefault.h"
#include "services/SingletonSlot.h"

namespace pixtarn {
namespace {

constexpr std::pair<std::string_view, int> kDefaults[] = {
    {setting::kFirstZoomInBoard, 1},  {setting::kResourceExtracted, 0},        {setting::kResourceExtractedExtra, 0},
    {setting::kSoundEffectEnable, 1}, {setting::kMistakeLimitEnable, 1},       {setting::kAutoCheckEnable, 1},
    {setting::kAutoFillEnable, 1},    {setting::kFirstOpenDailyPuzzleTime, 1}, {setting::kFullScreenToolbarState, 0},
};

}  // namespace

SettingFactory* SettingFactory::instance() {
    return SingletonSlot<SettingFactory>::get();
}

void SettingFactory::releaseInstance() {
    SingletonSlot<SettingFactory>::release();
}

SettingFactory::SettingFactory() {
    for (const auto& [key, fallback] : kDefaults) values_.emplace(key, KbUserDefault::readInt(key, fallback));
}

int SettingFactory::getValueForKey(std::string_view key) const {
    const auto entry = values_.find(key);
    return entry == values_.end() ? 0 : entry->second;
}

void SettingFactory::setValueForKey(std::string_view key, int value) {
    // A key outside the nine is saved but not cached, so getValueForKey() still gives 0 for it.
    if (const auto entry = values_.find(key); entry != values_.end()) entry->second = value;
    KbUserDefault::saveInt(value, key);
}

}  // namespace pixtarn
