#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace tavik {

enum class LogLevel { Info, Warning, Error };

// The game's log: plain text lines at three levels, written to standard error and, once a file is
// set, to a log file in the data directory.
class Log {
public:
    static void Info(std::string_view line);
    static void Warning(std::string_view line);
    static void Error(std::string_view line);
    static void Write(LogLevel level, std::string_view line);

    // Also writes every line to this file from now on (appending). Returns false when it cannot
    // be opened; the log then goes on to standard error alone.
    static bool SetFile(const std::string& path);

    // Silences standard error (tests and the headless driver keep their output readable).
    static void SetConsoleEnabled(bool enabled);

    using Listener = std::function<void(LogLevel, const std::string&)>;
    // Receives every line as written, exactly; returns an id for RemoveListener. Thread-safe.
    static int AddListener(Listener listener);
    static void RemoveListener(int id);
};

} // namespace tavik
