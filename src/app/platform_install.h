#pragma once
// Installs the platform modules into the world once per process: the store's save
// points, input, media, the services (desktop or test forms) and the backend's script
// commands. The one place where the program puts its platform together.
namespace engine::app {

struct PlatformOptions {
    // The services' test forms (scripts): answers set by the script, nothing leaves the
    // process.
    bool testForms = false;
};

void InstallPlatform(const PlatformOptions& options);

// Whether the game asked to quit (the window loop polls it).
bool QuitRequested();

}  // namespace engine::app
