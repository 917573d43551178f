#pragma once

#include <filesystem>
#include <string>

namespace tavik {

// The log file: $XDG_STATE_HOME/tavik/tavik.log (only an absolute $XDG_STATE_HOME counts), else
// ~/.local/state/tavik/tavik.log. Empty when there is no home either.
std::filesystem::path ChooseLogFile(const std::string& xdgStateHome, const std::string& home);

// Chooses the log file from the process's environment, makes its folder (owner-only) and writes
// the log there from now on. False, with the reason logged, when it cannot.
bool StartLogFile();

} // namespace tavik
