#include "BuildSettings.h"
#include "app/ClipFrameSprites.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/HeadlessStartup.h"
#include "content/ContentReader.h"
#include "content/LevelsLoader.h"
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

// The content is read before anything else, so that a run on missing or broken content stops at
// once with the reason instead of showing an empty map.
bool ContentReadable(const std::string& folder) {
    std::string error;
    const auto level = [&](const char* document) {
        return ContentReader::ReadLevelDesign((std::filesystem::path(folder) / document).string(),
                                              error)
            .has_value();
    };
    if (level(LevelsLoader::SEQUENCES_DOCUMENT) &&
        ContentReader::ReadDatabase(
            (std::filesystem::path(folder) / LevelsLoader::DATABASE_DOCUMENT).string(), error) &&
        level(LevelsLoader::FTUE_DOCUMENT)) {
        return true;
    }
    std::cerr << "tavik: the content cannot be read: " << error << "\n";
    return false;
}

// What the window tells a player whose game cannot start on its data directory.
std::string FrenchStartError(const GameApp& app) {
    const std::string folder = app.ChosenDirectory().string();
    if (app.DirectoryInUse()) {
        return "Tavik est déjà ouvert sur le dossier « " + folder +
               " ». Fermez l'autre partie avant d'en lancer une nouvelle : deux parties sur le "
               "même dossier effaceraient la progression l'une de l'autre.";
    }
    return "Tavik ne peut pas utiliser le dossier de sauvegarde « " + folder +
           " ».\n\nDétail : " + app.StartError();
}

int RunScript(const CommandLine& line) {
    if (!ContentReadable(AppOptions(line).contentFolder.string())) {
        return 1;
    }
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
        std::cerr << "tavik: " << app.StartError() << "\n";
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
    if (!ContentReadable(AppOptions(line).contentFolder.string())) {
        window.ShowError("Tavik", "Le contenu du jeu ne peut pas être lu (voir le terminal).");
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
        std::cerr << "tavik: " << app.StartError() << "\n";
        window.ShowError("Tavik", FrenchStartError(app));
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
