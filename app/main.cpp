#include "BuildSettings.h"
#include "app/ClipFrameSprites.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/HeadlessStartup.h"
#include "platform/SystemWallClock.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/sdl/WindowBackend.h"
#include "presentation/FolderClipFrames.h"

#include <filesystem>
#include <iostream>
#include <tuple>

namespace {

using namespace tavik;

GameApp::Options AppOptions(const CommandLine& line) {
    GameApp::Options options;
    options.assetFolder = settings::ASSETS_DIR;
    options.contentFolder =
        line.contentDir.value_or(std::string(settings::ASSETS_DIR) + "/content");
    options.dataDir = line.dataDir;
    options.alertDemo = line.alertDemo;
    options.roundDemo = line.roundDemo;
    options.videoMode = line.ads.value_or("");
    return options;
}

// The mood clips' pictures are drawn as sprites beside those of the index.
void AddClipFrames(SvgSpriteAtlas& atlas) {
    AddClipFrameSprites(
        atlas, FolderClipFrames(std::filesystem::path(settings::ASSETS_DIR) / "miniclips"));
}

int RunScript(const CommandLine& line) {
    HeadlessBackend backend(settings::ASSETS_DIR);
    AddClipFrames(backend.Atlas());
    GameApp::Options options = AppOptions(line);
    options.attachBackend = [&backend](Scene& scene) { backend.Attach(scene); };
    if (line.size) {
        options.screenWidth = line.size->first;
        options.screenHeight = line.size->second;
    }
    GameApp app(options);
    if (!app.Ready()) {
        std::cerr << "tavik: no data directory could be made (see the log)\n";
        return 1;
    }
    HeadlessDriver::Options driverOptions;
    if (line.size) {
        driverOptions.screenshotWidth = line.size->first;
        driverOptions.screenshotHeight = line.size->second;
    }
    driverOptions.spriteFolder = std::string(settings::ASSETS_DIR) + "/sprites";
    driverOptions.atlas = &backend.Atlas();
    HeadlessDriver driver(app, std::cout, driverOptions);
    return driver.RunFile(*line.script);
}

int RunWindow(const CommandLine& line) {
    WindowBackend::Options windowOptions;
    windowOptions.assetFolder = settings::ASSETS_DIR;
    WindowBackend window(windowOptions);
    if (!window.Open()) {
        std::cerr << "tavik: no window could be opened; try --headless\n";
        return 1;
    }
    AddClipFrames(window.Atlas());
    SystemWallClock wallClock;
    GameApp::Options options = AppOptions(line);
    options.wallClock = &wallClock;
    options.attachBackend = [&window](Scene& scene) { window.Attach(scene); };
    std::tie(options.screenWidth, options.screenHeight) = window.PixelSize();
    options.keepAwake = &WindowBackend::KeepAwake;
    GameApp app(options);
    if (!app.Ready()) {
        std::cerr << "tavik: no data directory could be made (see the log)\n";
        return 1;
    }
    app.Start();
    // Run ends with the scene's quit notification (the last save); the app then tears down.
    window.Run(app.CurrentScene());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    using namespace tavik;
    const auto line = CommandLine::Parse(std::vector<std::string>(argv + 1, argv + argc));
    if (!line.error.empty()) {
        std::cerr << "tavik: " << line.error << "\n" << CommandLine::Usage();
        return 2;
    }
    if (line.help) {
        std::cout << CommandLine::Usage();
        return 0;
    }
    if (line.script) {
        if (!line.headless) {
            std::cerr << "tavik: --script needs --headless\n";
            return 2;
        }
        return RunScript(line);
    }
    if (!line.headless) {
        return RunWindow(line);
    }
    HeadlessStartup::Options options;
    options.contentDir = line.contentDir.value_or(std::string(settings::ASSETS_DIR) + "/content");
    options.dataDir = line.dataDir;
    return HeadlessStartup::Run(options, std::cout);
}
