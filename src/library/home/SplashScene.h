#pragma once

#include "platform/scene/Layer.h"

namespace pixtarn {

/// The first screen of every launch. It starts the services behind its icon, then gives way to the main page, or on
/// the very first launch to the help pages. It does not wait for the puzzles to be unpacked.
class SplashScene : public Layer {
public:
    SplashScene();
    [[nodiscard]] static Ref<SplashScene> create();
    [[nodiscard]] static Ref<Scene> createScene();

    /// Starts unpacking the puzzle archives, and nothing else.
    static void androidStartLoadResource();
    /// Restores the shipped collection and stage files that are lost or damaged, before any screen reads them: they
    /// would leave a list empty, or move every stage.
    static void restoreLibraryFiles();

private:
    static void viewDidLoad();
    static void goToMainView();
};

}  // namespace pixtarn
