/*
 * Sends log lines through one spdlog logger shared by the whole process. The logger's level
 * decides first whether a line goes on; it then reaches the sinks: standard error, the registered
 * listeners and, after a successful SetFile, a rotating file. The console and the file each have
 * their own pattern, while listeners get the bare text. SetFile and CloseFile edit the sink list
 * under configMutex; the listeners have a mutex of their own.
 */
#include "platform/Log.h"

#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>
#include <spdlog/spdlog.h>

namespace tavik {
namespace {

spdlog::level::level_enum ToSpdlog(LogLevel level) {
    switch (level) {
    case LogLevel::Debug:
        return spdlog::level::debug;
    case LogLevel::Info:
        return spdlog::level::info;
    case LogLevel::Warning:
        return spdlog::level::warn;
    case LogLevel::Error:
        return spdlog::level::err;
    }
    return spdlog::level::info;
}

LogLevel FromSpdlog(spdlog::level::level_enum level) {
    if (level >= spdlog::level::err) {
        return LogLevel::Error;
    }
    if (level == spdlog::level::warn) {
        return LogLevel::Warning;
    }
    return level >= spdlog::level::info ? LogLevel::Info : LogLevel::Debug;
}

// Hands each line, unformatted, to the registered listeners.
class ListenerSink final : public spdlog::sinks::base_sink<std::mutex> {
public:
    int Add(Log::Listener listener) {
        std::lock_guard lock(listenersMutex);
        listeners.emplace(++lastId, std::move(listener));
        return lastId;
    }
    // Waits for a delivery in progress on another thread, so once this returns the listener is not
    // called again and what it refers to may be destroyed.
    void Remove(int id) {
        std::lock_guard lock(listenersMutex);
        listeners.erase(id);
    }

protected:
    // Runs the listeners in order of id with the mutex held: one that logs, or adds or removes a
    // listener, would wait on a lock its own thread holds.
    void sink_it_(const spdlog::details::log_msg& msg) override {
        const std::string text(msg.payload.data(), msg.payload.size());
        std::lock_guard lock(listenersMutex);
        for (const auto& [id, listener] : listeners) {
            listener(FromSpdlog(msg.level), text);
        }
    }
    void flush_() override {}

private:
    std::mutex listenersMutex;
    std::map<int, Log::Listener> listeners;
    int lastId = 0;
};

struct LogState {
    std::shared_ptr<ListenerSink> listenerSink = std::make_shared<ListenerSink>();
    std::shared_ptr<spdlog::sinks::stderr_sink_mt> consoleSink =
        std::make_shared<spdlog::sinks::stderr_sink_mt>();
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::sink> fileSink;
    std::mutex configMutex;

    LogState() {
        consoleSink->set_pattern("[%H:%M:%S.%e] [%l] %v");
        logger = std::make_shared<spdlog::logger>(
            "tavik", spdlog::sinks_init_list{consoleSink, listenerSink});
        logger->set_level(spdlog::level::info);
        // Lines from warning up are flushed as they are written, so a crash soon after does not
        // lose them in a buffer.
        logger->flush_on(spdlog::level::warn);
    }
};

LogState& State() {
    // Built at the first call, so logging works even from the initialisers of other static
    // objects.
    static LogState state;
    return state;
}

} // namespace

void Log::Debug(std::string_view line) {
    Write(LogLevel::Debug, line);
}
void Log::Info(std::string_view line) {
    Write(LogLevel::Info, line);
}
void Log::Warning(std::string_view line) {
    Write(LogLevel::Warning, line);
}
void Log::Error(std::string_view line) {
    Write(LogLevel::Error, line);
}

void Log::Write(LogLevel level, std::string_view line) {
    // The line is an argument, not the format string, so braces in it are printed as they stand.
    State().logger->log(ToSpdlog(level), "{}", line);
}

bool Log::SetFile(const std::string& path, std::size_t maxBytes, std::size_t rotatedFiles) {
    auto& state = State();
    std::lock_guard lock(state.configMutex);
    try {
        // The constructor opens the file and throws when it cannot, so the sink list is still
        // unchanged when the error is logged to the other sinks.
        auto fileSink =
            std::make_shared<spdlog::sinks::rotating_file_sink_mt>(path, maxBytes, rotatedFiles);
        fileSink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        state.logger->sinks().push_back(fileSink);
        state.fileSink = fileSink;
        return true;
    } catch (const spdlog::spdlog_ex& e) {
        state.logger->error("Cannot open the log file {}: {}", path, e.what());
        return false;
    }
}

void Log::CloseFile() {
    auto& state = State();
    std::lock_guard lock(state.configMutex);
    if (state.fileSink) {
        auto& sinks = state.logger->sinks();
        std::erase(sinks, state.fileSink);
        state.fileSink.reset();
    }
}

void Log::SetVerbose(bool verbose) {
    // Filtered at the logger, before the sinks: without verbose, listeners do not see debug lines
    // either.
    State().logger->set_level(verbose ? spdlog::level::debug : spdlog::level::info);
}

void Log::SetConsoleEnabled(bool enabled) {
    // Set on the sink, not the logger: the file and the listeners go on receiving lines.
    State().consoleSink->set_level(enabled ? spdlog::level::trace : spdlog::level::off);
}

int Log::AddListener(Listener listener) {
    return State().listenerSink->Add(std::move(listener));
}

void Log::RemoveListener(int id) {
    State().listenerSink->Remove(id);
}

} // namespace tavik
