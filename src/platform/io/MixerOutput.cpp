#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <thread>

#include <SDL.h>
#include <SDL_mixer.h>

#include "platform/io/Audio.h"
#include "platform/io/Files.h"
#include "platform/io/Log.h"

namespace pixtarn {
namespace {

constexpr std::string_view kLogTag = "audio";
constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferSamples = 1024;
constexpr int kVoices = 16;
constexpr int kAnyVoice = -1;
/// An open device mixes silence dozens of times a second, so it is closed after this long without a sound.
constexpr std::chrono::seconds kIdleTime{5};

void logMissingDevice() {
    logWarning(kLogTag, std::string("playing without sound: ") + SDL_GetError());
}

/// The device and the decoded effects. The format is fixed, so the effects stay valid while the device is closed.
class Mixer {
public:
    ~Mixer() {
        close();
        effects_.clear();
        Mix_Quit();
    }

    /// Null when there is no device or the file is no sound; either is tried, and logged, only once.
    Mix_Chunk* load(const std::string& path) {
        if (const auto known = effects_.find(path); known != effects_.end()) return known->second.get();
        if (!open()) return nullptr;
        // The file is closed here, since SDL2_mixer forgets to when it does not recognise the format.
        const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
            SDL_RWFromFile(files::assetPath(path).c_str(), "rb"), SDL_RWclose);
        Effect effect(file ? Mix_LoadWAV_RW(file.get(), 0) : nullptr, Mix_FreeChunk);
        if (!effect) logWarning(kLogTag, "missing or damaged sound " + path);
        return effects_.emplace(path, std::move(effect)).first->second.get();
    }

    void play(const std::string& path) {
        Mix_Chunk* effect = load(path);
        if (!effect || !open()) return;
        // With every voice busy, the newest sound matters more than the oldest.
        const int voice = Mix_GroupAvailable(kAnyVoice) >= 0 ? kAnyVoice : Mix_GroupOldest(kAnyVoice);
        Mix_PlayChannel(voice, effect, 0);
    }

    void setPaused(bool paused) {
        if (open_) (paused ? Mix_Pause : Mix_Resume)(kAnyVoice);
    }

    [[nodiscard]] bool isOpen() const { return open_; }

    /// A sound that has been paused for the whole idle time is dropped.
    void closeIfSilent() {
        if (open_ && Mix_Playing(kAnyVoice) == Mix_Paused(kAnyVoice)) close();
    }

private:
    using Effect = std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>;

    bool open() {
        if (open_ || unavailable_) return open_;
        open_ = Mix_OpenAudioDevice(kSampleRate, AUDIO_S16SYS, kStereo, kBufferSamples, nullptr, 0) == 0;
        if (open_) {
            Mix_AllocateChannels(kVoices);
        } else {
            unavailable_ = true;
            logMissingDevice();
        }
        return open_;
    }

    void close() {
        if (open_) Mix_CloseAudio();
        open_ = false;
    }

    std::map<std::string, Effect> effects_;
    bool open_ = false;
    bool unavailable_ = false;
};

/// Runs the mixer on a thread of its own, so that decoding and opening the device never hold up a frame.
class MixerOutput final : public AudioOutput {
public:
    ~MixerOutput() override { end(); }

    void playEffect(const std::string& path) override {
        if (start()) send([path](Mixer& mixer) { mixer.play(path); });
    }

    void preloadEffect(const std::string& path) override {
        if (start()) send([path](Mixer& mixer) { mixer.load(path); });
    }

    void pauseAll() override {
        if (thread_.joinable()) send([](Mixer& mixer) { mixer.setPaused(true); });
    }

    void resumeAll() override {
        if (thread_.joinable()) send([](Mixer& mixer) { mixer.setPaused(false); });
    }

    void end() override {
        if (!thread_.joinable()) return;
        send({});
        thread_.join();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

private:
    /// An empty one ends the thread.
    using Command = std::function<void(Mixer&)>;

    bool start() {
        if (thread_.joinable()) return true;
        if (unavailable_) return false;
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            unavailable_ = true;
            logMissingDevice();
            return false;
        }
        thread_ = std::thread([this] {
            run();
            SDL_TLSCleanup();  // SDL frees its per-thread data by itself only on threads that it started.
        });
        return true;
    }

    void send(Command command) {
        std::lock_guard lock(mutex_);
        commands_.push_back(std::move(command));
        commandSent_.notify_one();
    }

    void run() {
        Mixer mixer;
        while (const Command command = nextCommand(mixer.isOpen())) command(mixer);
    }

    Command nextCommand(bool deviceOpen) {
        std::unique_lock lock(mutex_);
        const auto hasCommand = [this] { return !commands_.empty(); };
        if (deviceOpen && !commandSent_.wait_for(lock, kIdleTime, hasCommand)) return &Mixer::closeIfSilent;
        commandSent_.wait(lock, hasCommand);
        Command command = std::move(commands_.front());
        commands_.pop_front();
        return command;
    }

    std::mutex mutex_;
    std::condition_variable commandSent_;
    std::deque<Command> commands_;
    std::thread thread_;
    bool unavailable_ = false;
};

}  // namespace

std::shared_ptr<AudioOutput> createMixerOutput() {
    return std::make_shared<MixerOutput>();
}

}  // namespace pixtarn
