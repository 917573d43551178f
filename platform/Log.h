#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

namespace tavik {

enum class LogLevel { Debug, Info, Warning, Error };

// The game's log: plain text lines at three levels (and debug lines, written only when verbose),
// written to standard error and, once a file is set, to a log file.
class Log {
public:
    static void Debug(std::string_view line);
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Also writes every line to this file from now on (appending). Once it holds maxBytes, it
    // becomes path's first rotated file (tavik.1.log beside tavik.log) and the older ones move
    // up, keeping rotatedFiles of them: the log never takes more than about
    // (rotatedFiles + 1) × maxBytes. Returns false when it cannot be opened; the log then goes on
    // without a file.
    static bool SetFile(const std::string& path, std::size_t maxBytes = 1024 * 1024,
                        std::size_t rotatedFiles = 3);

    // Stops writing to the file set last (nothing when none is set).
    static void CloseFile();

    // Debug lines are written from now on (off by default).
    static void SetVerbose(bool verbose);

    // Silences standard error (tests and the headless driver keep their output readable).
    static void SetConsoleEnabled(bool enabled);

    using Listener = std::function<void(LogLevel, const std::string&)>;
    // Receives every line as written, exactly; returns an id for RemoveListener. Thread-safe.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

} // namespace tavik
