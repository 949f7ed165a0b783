#pragma once

namespace pixtarn {

/// The end of a run: shuts the audio down, releases every service singleton, ends the platform's HTTP client, forgets
/// the settings store and drops what is queued for the main thread. Afterwards no thread of the services is left, and
/// the application can start afresh in the same process, on another writable path too.
void releaseServices();

}  // namespace pixtarn
