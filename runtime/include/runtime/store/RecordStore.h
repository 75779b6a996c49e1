#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace rt {

class EventLog;

/// The game's persistent records: integers under string keys (high scores, cleared stages)
/// in one SQLite file. Writes wait in memory until `Save`, which commits them all in one
/// transaction, so a crash leaves either the old or the new records on disk, never a mix.
/// A file that cannot be read is moved aside and the game starts again from defaults; when
/// no file can be written at all, the records live in memory for the rest of the run. Two
/// copies of the game may share one store, a fresh one too, and a symbolic link in the
/// store's place (or its journal's) is moved aside without ever being followed.
class RecordStore final {
public:
    static constexpr std::string_view FileName = "records.sqlite";

    /// The records' folder of `application` in the user's data folder:
    /// `$XDG_DATA_HOME/<application>`, else `$HOME/.local/share/<application>`.
    static std::filesystem::path DefaultFolder(std::string_view application);

    /// Opens (creating as needed) `folder`/records.sqlite and reads every saved record.
    /// Each successful Save adds {"type":"save"} to `events` when it is given.
    explicit RecordStore(const std::filesystem::path& folder, EventLog* events = nullptr);
    RecordStore(const RecordStore&) = delete;
    RecordStore& operator=(const RecordStore&) = delete;
    ~RecordStore();

    /// The value written last under `key`, pending or saved; `defaultValue` when absent.
    int GetInt(std::string_view key, int defaultValue) const;
    /// Holds the write in memory; the file sees it at the next successful Save.
    void SetInt(std::string key, int value);
    /// Commits every pending write in one transaction. On failure warns on stderr, keeps the
    /// pending writes for a later try and returns false.
    bool Save();

    /// What the file holds as saved.
    const std::map<std::string, int, std::less<>>& Saved() const { return _saved; }
    /// How many saves have written to the file: when it moves on, the file has changed.
    std::uint64_t Commits() const { return _commits; }
    /// The file the records live in.
    const std::filesystem::path& FilePath() const { return _path; }
    /// False when the records live in memory only, because no file could be written.
    bool Persistent() const { return _persistent; }

private:
    struct DatabaseCloser {
        void operator()(sqlite3* db) const;
    };
    struct StatementFinalizer {
        void operator()(sqlite3_stmt* statement) const;
    };
    using Database = std::unique_ptr<sqlite3, DatabaseCloser>;
    using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

    // Opens `target` (a file name or ":memory:"), checks it and reads its records; returns
    // SQLITE_OK or the SQLite code of the fault, described in `problem`.
    int Open(const std::string& target, std::string& problem);
    // Open, tried again while the store stays busy in another program.
    int OpenWaiting(const std::string& target, std::string& problem);
    void OpenInMemory();
    // Checks the structure and the schema of an opened file; creates the table in an empty one.
    static int PrepareSchema(sqlite3* db, std::string& problem);
    int ReadRecords(sqlite3* db, std::string& problem);
    bool WritePending(std::string& problem);

    std::filesystem::path _path;
    EventLog* _events;
    bool _persistent = false;
    std::uint64_t _commits = 0;
    Database _db;
    Statement _upsert;
    std::map<std::string, int, std::less<>> _saved;
    std::map<std::string, int, std::less<>> _pending;
};

}  // namespace rt
