#include "BuildSettings.h"
#include "app/ClipFrameSprites.h"
#include "app/CommandLine.h"
#include "app/GameApp.h"
#include "app/GameLetters.h"
#include "app/HeadlessStartup.h"
#include "app/StartErrorText.h"
#include "content/ContentReader.h"
#include "content/LevelsLoader.h"
#include "platform/AssetFolder.h"
#include "platform/DataDirectory.h"
#include "platform/Log.h"
#include "platform/LogLocation.h"
#include "platform/SystemWallClock.h"
#include "platform/headless/HeadlessBackend.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/sdl/WindowBackend.h"
#include "presentation/FolderClipFrames.h"

#include <cstdint>
#include <filesystem>
#include <iostream>
#include <tuple>

#include <unistd.h>

namespace {

using namespace tavik;

using std::filesystem::path;

constexpr const char* WINDOW_PLACEMENT_FILE = "window.json";
// Where a script's draws start until its `seed` command says otherwise.
constexpr std::uint64_t SCRIPT_RANDOM_SEED = 1;

GameApp::Options AppOptions(const CommandLine& line, const path& assets) {
    GameApp::Options options;
    options.assetFolder = assets;
    options.contentFolder = line.contentDir ? path(*line.contentDir) : assets / "content";
    options.dataDir = line.dataDir;
    options.videoMode = line.ads.value_or("");
    return options;
}

// What the game's faces are checked for at start.
std::vector<char32_t> Letters(const CommandLine& line, const path& assets) {
    return GameLetters(AppOptions(line, assets).contentFolder, assets / "i18n" / "fr.json");
}

// The mood clips' pictures are drawn as sprites beside those of the index.
void AddClipFrames(SvgSpriteAtlas& atlas, const path& assets) {
    AddClipFrameSprites(atlas, FolderClipFrames(assets / "miniclips"));
}

// A script's run reads the content before its first command, so that a run on missing or broken
// content stops at once with the reason instead of playing on an empty map.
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

int RunScript(const CommandLine& line, const path& assets) {
    if (!ContentReadable(AppOptions(line, assets).contentFolder.string())) {
        return 1;
    }
    HeadlessBackend backend(assets, Letters(line, assets));
    AddClipFrames(backend.Atlas(), assets);
    GameApp::Options options = AppOptions(line, assets);
    options.attachBackend = [&backend](Scene& scene) { backend.Attach(scene); };
    // A script plays the same draws at every run, so its screenshots can be compared.
    options.randomSeed = SCRIPT_RANDOM_SEED;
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
    if (line.contrast) {
        driverOptions.contrast =
            *line.contrast == "check" ? ContrastMode::Check : ContrastMode::Report;
    }
    driverOptions.spriteFolder = (assets / "sprites").string();
    driverOptions.atlas = &backend.Atlas();
    driverOptions.fonts = &backend.Fonts();
    HeadlessDriver driver(app, std::cout, driverOptions);
    return driver.RunFile(*line.script);
}

int RunWindow(const CommandLine& line, const path& assets) {
    // The window opens where the player left it, kept beside the player's data.
    const path dataDir = ChooseDataDirectory(line.dataDir, DataDirectoryEnvironment::FromProcess());
    const path placementFile = dataDir.empty() ? path() : dataDir / WINDOW_PLACEMENT_FILE;
    WindowBackend::Options windowOptions;
    windowOptions.assetFolder = assets;
    windowOptions.letters = Letters(line, assets);
    windowOptions.iconFile = assets / "icons" / "tavik.svg";
    if (!placementFile.empty()) {
        windowOptions.placement = WindowPlacement::Load(placementFile);
    }
    WindowBackend window(windowOptions);
    if (!window.Open()) {
        std::cerr << "tavik: no window could be opened; try --headless\n";
        return 1;
    }
    AddClipFrames(window.Atlas(), assets);
    SystemWallClock wallClock;
    GameApp::Options options = AppOptions(line, assets);
    options.wallClock = &wallClock;
    options.realTimeFrames = true;
    options.attachBackend = [&window](Scene& scene) { window.Attach(scene); };
    options.warmRasters = [&window](const Scene& scene, const Node& root) {
        window.WarmRasters(scene, root);
    };
    std::tie(options.screenWidth, options.screenHeight) = window.PixelSize();
    options.keepAwake = &WindowBackend::KeepAwake;
    // The content is read behind the loading screen; when it cannot be, the game stops there.
    bool contentFailed = false;
    options.contentFailed = [&window, &contentFailed](const std::string& error) {
        std::cerr << "tavik: the content cannot be read: " << error << "\n";
        window.ShowError("Tavik", "Le contenu du jeu ne peut pas être lu (voir le terminal).");
        window.RequestQuit();
        contentFailed = true;
    };
    GameApp app(options);
    if (!app.Ready()) {
        std::cerr << "tavik: " << app.StartError() << "\n";
        window.ShowError("Tavik", StartErrorText(app.ChosenDirectory().string(),
                                                 app.DirectoryInUse(), app.StartError()));
        return 1;
    }
    app.Start();
    // Run ends with the scene's quit notification (the last save); the app then tears down.
    window.Run(app.CurrentScene());
    if (!placementFile.empty()) {
        window.Placement().Save(placementFile);
    }
    return contentFailed ? 1 : 0;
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
    if (line.version) {
        std::cout << CommandLine::Version();
        return 0;
    }
    // The terminal shows the log when there is one; a headless run's caller reads it too.
    Log::SetConsoleEnabled(line.headless || isatty(STDERR_FILENO) == 1);
    Log::SetVerbose(line.verbose);
    StartLogFile();
    Log::Info(std::string("Tavik ") + settings::VERSION);
    const auto assets = FindAssetFolder(AssetSearch::FromProcess(line.assetsDir, argv[0]));
    if (!assets.folder) {
        Log::Error(assets.error);
        std::cerr << "tavik: " << assets.error << "\n";
        return 1;
    }
    Log::Debug("Assets: " + assets.folder->string());
    if (line.script) {
        if (!line.headless) {
            std::cerr << "tavik: --script needs --headless\n";
            return 2;
        }
        return RunScript(line, *assets.folder);
    }
    if (!line.headless) {
        return RunWindow(line, *assets.folder);
    }
    HeadlessStartup::Options options;
    options.contentDir = line.contentDir.value_or((*assets.folder / "content").string());
    options.dataDir = line.dataDir;
    return HeadlessStartup::Run(options, std::cout);
}
