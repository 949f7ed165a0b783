/*
 * Passes each sound call on to the one output that the whole process shares, and drops the call
 * while none is set.
 */
#include "platform/io/Audio.h"

#include "platform/io/Immortal.h"

namespace pixtarn {
namespace {

// Handed out by reference, so that setOutput() can replace the pointer itself.
std::shared_ptr<AudioOutput>& currentOutput() {
    return immortal<std::shared_ptr<AudioOutput>>();
}

}  // namespace

void Audio::setOutput(std::shared_ptr<AudioOutput> output) {
    // The output that was set before is let go here, and is destroyed unless somebody else still
    // holds it.
    currentOutput() = std::move(output);
}

void Audio::preloadEffect(const std::string& path) {
    if (currentOutput()) currentOutput()->preloadEffect(path);
}

void Audio::playEffect(const std::string& path) {
    if (currentOutput()) currentOutput()->playEffect(path);
}

void Audio::pauseAll() {
    if (currentOutput()) currentOutput()->pauseAll();
}

void Audio::resumeAll() {
    if (currentOutput()) currentOutput()->resumeAll();
}

void Audio::end() {
    if (currentOutput()) currentOutput()->end();
}

}  // namespace pixtarn
