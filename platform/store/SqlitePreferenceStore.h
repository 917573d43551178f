#pragma once

#include "platform/WallClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/PreferenceValues.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace tavik {

// The player's preferences in one SQLite database ("preferences.sqlite") in the data directory,
// readable by the owner only, in WAL mode. Every value is held in memory; changes since the last
// Flush reach the file in one transaction, so a crash leaves either the old or the new values.
// Used from the main thread only.
class SqlitePreferenceStore final : public PreferenceStore {
public:
    static constexpr const char* FILE_NAME = "preferences.sqlite";

    // Opens the database in dataDir, creating the directory (0700) and the file (0600) when
    // missing. A file that is not a sound database is renamed
    // "preferences.sqlite.broken-YYYYMMDD-HHMMSS" (local time of clock) and a new one is made.
    // Null, with an error line, when no database can be opened there.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& dataDir,
                                                       const WallClock& clock);

    // Checkpoints the journal into the database and closes it. Changes not flushed are dropped.
    ~SqlitePreferenceStore() override;
    SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
    SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

    bool HasKey(const std::string& key) const override;
    int GetInt(const std::string& key, int defaultValue = 0) const override;
    std::string GetString(const std::string& key,
                          const std::string& defaultValue = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    bool Flush() override;

    const std::filesystem::path& Path() const { return path; }

    // Caps the database at this many pages, so that a flush needing more fails as it would on a
    // full disk (lets tests reproduce one).
    void SetMaxPageCount(int pages);

private:
    using Value = PreferenceValue;
    struct Connection;

    SqlitePreferenceStore(std::filesystem::path path, std::unique_ptr<Connection> connection,
                          PreferenceValues values);
    bool WritePending(std::string& reason);

    std::filesystem::path path;
    std::unique_ptr<Connection> connection;
    PreferenceValues values;
    // Changes not yet flushed; an empty value is a deletion.
    std::map<std::string, std::optional<Value>> pending;
};

} // namespace tavik
