#include "BuildSettings.h"
#include "app/CommandLine.h"
#include "app/HeadlessStartup.h"
#include "platform/Log.h"

#include <iostream>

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
        std::cerr << "tavik: driver scripts cannot be played yet\n";
        return 2;
    }
    if (!line.headless) {
        std::cerr << "tavik: the game window is not built yet; running the headless start-up\n";
    }

    HeadlessStartup::Options options;
    options.contentDir = line.contentDir.value_or(std::string(settings::ASSETS_DIR) + "/content");
    options.dataDir = line.dataDir;
    return HeadlessStartup::Run(options, std::cout);
}
