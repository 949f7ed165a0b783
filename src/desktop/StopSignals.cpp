#include "desktop/StopSignals.h"

#include <csignal>

#include <SDL.h>
#include <semaphore.h>

namespace pixtarn {
namespace {

// Posting to a semaphore is one of the few things that a signal handler may do.
sem_t stopRequested;

}  // namespace

StopSignals::StopSignals() {
    sem_init(&stopRequested, 0, 0);
    relay_ = std::thread([] {
        while (sem_wait(&stopRequested) != 0) continue;
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    });
    for (const int signal : {SIGINT, SIGTERM}) std::signal(signal, [](int) { sem_post(&stopRequested); });
}

StopSignals::~StopSignals() {
    sem_post(&stopRequested);
    relay_.join();
}

}  // namespace pixtarn
