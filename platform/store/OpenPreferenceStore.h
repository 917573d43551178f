#pragma once

#include "platform/WallClock.h"
#include "platform/store/PreferenceStore.h"

#include <filesystem>
#include <memory>

namespace tavik {

// The player's preference store in dataDir. When no database can be opened there, an in-memory
// store takes its place, an error line says that the game runs without saving, and its Problem
// tells why.
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir,
                                                     const WallClock& clock);
std::unique_ptr<PreferenceStore> OpenPreferenceStore(const std::filesystem::path& dataDir);

} // namespace tavik
