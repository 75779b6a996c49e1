#include "runtime/store/RecordStore.h"

// The file holds one table, records(key TEXT PRIMARY KEY, value INTEGER), and nothing else.
// Opening checks the file's structure (quick_check), then its exact schema, then every
// value, before the game sees a single record: a file that fails any of these is not ours
// to trust, so it is renamed aside together with its journal (a journal left behind would
// be rolled back into the fresh file) and a new file takes its place. Faults of the
// surroundings rather than of the file (a lock held by another program, a full or
// read-only disk) leave the file alone and keep the records in memory for the run.
//
// A save is one transaction in a rollback journal with full syncs, set on every open rather
// than left to the library's build or to a mode an earlier program wrote into the file: a
// process killed mid-save leaves a hot journal that the next open rolls back, so the file
// always holds the records of one whole save. SQLite takes a file of a single byte for an
// empty database and would write over it, so the header is checked before SQLite writes.
//
// Two copies of the game may open one store at once, even a store neither has made yet: the
// whole opening (checks, creating the table, reading the records) is one write transaction,
// so one copy makes the table while the other waits its turn and then finds it there. A
// store busy in another program is waited for and opened again a few times before the
// records stay in memory; it is never taken for a damaged one.
//
// Neither the store nor its companions are followed when they are symbolic links: a link in
// their place is not this store's file but a way to make the game read or write another, so
// it is moved aside, itself, and what it points to is never opened.
//
// Keys only ever reach SQLite as bound parameters of statements prepared once.

#include <pwd.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <nlohmann/json.hpp>
#include <system_error>

#include "runtime/core/EventLog.h"
#include "runtime/core/Log.h"

namespace rt {
namespace {

constexpr int BusyTimeoutMilliseconds = 2000;
// How many times an open that found the store busy throughout the timeout is tried.
constexpr int BusyAttempts = 2;
constexpr const char* CreateTable =
    "CREATE TABLE IF NOT EXISTS records (key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL) "
    "WITHOUT ROWID";
constexpr const char* Upsert =
    "INSERT INTO records (key, value) VALUES (?1, ?2) "
    "ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* Durability = "PRAGMA journal_mode = DELETE; PRAGMA synchronous = FULL";
constexpr std::string_view DatabaseHeader{"SQLite format 3\0", 16};
// The companions SQLite may keep beside the file; they belong to it wherever it goes.
constexpr const char* CompanionSuffixes[] = {"-journal", "-wal", "-shm"};

std::string Describe(sqlite3* db) {
    return db ? sqlite3_errmsg(db) : "out of memory";
}

std::string Timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    std::filesystem::path result = path;
    result += suffix;
    return result;
}

// Whether anything, a dangling link included, is at `path`: links are never followed.
bool Present(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::exists(std::filesystem::symlink_status(path, ignored));
}

bool IsLink(const std::filesystem::path& path) {
    std::error_code ignored;
    return std::filesystem::is_symlink(std::filesystem::symlink_status(path, ignored));
}

// True when `path`, which `db` has open, holds bytes that do not open an SQLite database; an
// empty file is a fresh store. Its size comes from the folder (SQLite gives a single byte as
// none) and its bytes through SQLite's own handle: opening the file again and closing it
// would drop every lock this process holds on it (POSIX locks are per process).
bool HasForeignHeader(sqlite3* db, const std::filesystem::path& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    sqlite3_file* file = nullptr;
    if (error || size == 0 ||
        sqlite3_file_control(db, "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK ||
        file == nullptr || file->pMethods == nullptr) {
        return false;
    }
    char header[DatabaseHeader.size()];
    const auto length = static_cast<int>(std::min<std::uintmax_t>(size, sizeof header));
    if (file->pMethods->xRead(file, header, length, 0) != SQLITE_OK) return true;
    return std::string_view(header, static_cast<std::size_t>(length)) != DatabaseHeader;
}

// A name beside `path` that nothing holds yet, dated: `path` + ".corrupt-<time>".
std::filesystem::path AsideName(const std::filesystem::path& path) {
    const std::string base = ".corrupt-" + Timestamp();
    std::filesystem::path aside = WithSuffix(path, base);
    for (int n = 2; Present(aside); ++n) aside = WithSuffix(path, base + "-" + std::to_string(n));
    return aside;
}

// Renames `path` (and its companions) to a name no earlier move has taken; returns the new
// name, or an empty path with `error` set when the rename fails. A link is renamed itself.
std::filesystem::path MoveAside(const std::filesystem::path& path, std::error_code& error) {
    const std::filesystem::path aside = AsideName(path);
    std::filesystem::rename(path, aside, error);
    if (error) return {};
    for (const char* suffix : CompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(path, suffix);
        if (!Present(companion)) continue;
        std::error_code ignored;
        std::filesystem::rename(companion, WithSuffix(aside, suffix), ignored);
        if (ignored) std::filesystem::remove(companion, ignored);
    }
    return aside;
}

// A file whose content is at fault is moved aside; anything else is a fault of the
// surroundings that a fresh file would not cure. The store's own statements are fixed and
// valid, so a plain SQL error on an opened file is the file's doing too (a header naming a
// schema format SQLite does not know, a schema it cannot parse).
bool IsFaultOfTheFile(int code) {
    switch (code & 0xff) {
        case SQLITE_ERROR:
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
        case SQLITE_FORMAT:
        case SQLITE_MISMATCH:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return true;
        default:
            return false;
    }
}

// Whether this process may write `file` and create its journal beside it. SQLite takes a
// file whose header asks for a newer writer than itself for read-only; when the file can be
// written, a read-only verdict is the file's own doing, and every save would fail.
bool Writable(const std::filesystem::path& file) {
    return access(file.c_str(), W_OK) == 0 && access(file.parent_path().c_str(), W_OK) == 0;
}

bool IsBusy(int code) {
    return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

}  // namespace

void RecordStore::DatabaseCloser::operator()(sqlite3* db) const {
    sqlite3_close(db);
}

void RecordStore::StatementFinalizer::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

std::filesystem::path RecordStore::DefaultFolder(std::string_view application) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // The XDG rules ignore a relative value.
    if (dataHome && std::filesystem::path(dataHome).is_absolute()) {
        return std::filesystem::path(dataHome) / application;
    }
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* user = getpwuid(getuid());
        home = user ? user->pw_dir : ".";
    }
    return std::filesystem::path(home) / ".local" / "share" / application;
}

RecordStore::RecordStore(const std::filesystem::path& folder, EventLog* events)
    : _path(folder / FileName), _events(events) {
    const std::string where = _path.string();
    std::error_code folderError;
    std::filesystem::create_directories(folder, folderError);
    if (folderError) {
        LogWarning("cannot create the record folder " + folder.string() + " (" +
                   folderError.message() + "); records are kept in memory for this run");
        OpenInMemory();
        return;
    }

    // A companion that is a link cannot be this store's: it goes aside alone, unopened.
    for (const char* suffix : CompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(_path, suffix);
        if (!IsLink(companion) || IsLink(_path)) continue;
        std::error_code moveError;
        const std::filesystem::path aside = AsideName(companion);
        std::filesystem::rename(companion, aside, moveError);
        LogWarning("the record store's " + std::string(suffix + 1) + " " + companion.string() +
                   " is a symbolic link; " +
                   (moveError ? "it cannot be moved aside (" + moveError.message() + ")"
                              : "moved it to " + aside.string()));
    }

    std::string problem = "it is a symbolic link, not a file";
    int code = IsLink(_path) ? SQLITE_CANTOPEN : OpenWaiting(where, problem);
    if (code != SQLITE_OK &&
        (IsFaultOfTheFile(code) || ((code & 0xff) == SQLITE_READONLY && Writable(_path))) &&
        Present(_path)) {
        std::error_code moveError;
        const std::filesystem::path aside = MoveAside(_path, moveError);
        if (aside.empty()) {
            LogWarning("the record store " + where + " cannot be read (" + problem +
                       ") nor moved aside (" + moveError.message() +
                       "); records are kept in memory for this run");
            OpenInMemory();
            return;
        }
        LogWarning("the record store " + where + " cannot be read (" + problem + "); moved it to " +
                   aside.string() + " and starting with fresh records");
        code = OpenWaiting(where, problem);
    }
    if (code == SQLITE_OK) {
        _persistent = true;
        return;
    }
    LogWarning((IsBusy(code) ? "the record store " + where + " is in use elsewhere ("
                             : "cannot open the record store " + where + " (") +
               problem + "); records are kept in memory for this run");
    OpenInMemory();
}

RecordStore::~RecordStore() = default;

int RecordStore::GetInt(std::string_view key, int defaultValue) const {
    if (auto pending = _pending.find(key); pending != _pending.end()) return pending->second;
    if (auto saved = _saved.find(key); saved != _saved.end()) return saved->second;
    return defaultValue;
}

void RecordStore::SetInt(std::string key, int value) {
    _pending[std::move(key)] = value;
}

bool RecordStore::Save() {
    if (!_pending.empty()) {
        std::string problem;
        if (!WritePending(problem)) {
            LogWarning("cannot save the records to " + _path.string() + " (" + problem +
                       "); the unsaved values are kept for the next save");
            return false;
        }
        for (auto& [key, value] : _pending) _saved[key] = value;
        _pending.clear();
        ++_commits;
    }
    if (_events) _events->Add({{"type", "save"}});
    return true;
}

int RecordStore::OpenWaiting(const std::string& target, std::string& problem) {
    int code = SQLITE_BUSY;
    for (int attempt = 0; attempt < BusyAttempts && IsBusy(code); ++attempt) {
        code = Open(target, problem);
    }
    return code;
}

int RecordStore::Open(const std::string& target, std::string& problem) {
    _upsert.reset();
    _db.reset();
    _saved.clear();

    sqlite3* raw = nullptr;
    const int opened =
        sqlite3_open_v2(target.c_str(), &raw,
                        SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW, nullptr);
    Database db(raw);
    if (opened != SQLITE_OK) {
        problem = Describe(raw);
        return opened;
    }
    sqlite3_extended_result_codes(raw, 1);
    sqlite3_busy_timeout(raw, BusyTimeoutMilliseconds);

    const auto exec = [raw, &problem](const char* sql) {
        const int result = sqlite3_exec(raw, sql, nullptr, nullptr, nullptr);
        if (result != SQLITE_OK) problem = Describe(raw);
        return result == SQLITE_OK ? SQLITE_OK : sqlite3_extended_errcode(raw);
    };
    int code = SQLITE_OK;
    if (target != ":memory:") code = exec(Durability);
    // One write transaction from the first look to the last record read, so that a second
    // copy of the game opening the store waits until this one has made it; a store on a
    // read-only disk is only read.
    if (code == SQLITE_OK) code = exec("BEGIN IMMEDIATE");
    if ((code & 0xff) == SQLITE_READONLY) code = exec("BEGIN");
    if (code == SQLITE_OK && target != ":memory:" && HasForeignHeader(raw, target)) {
        problem = "file is not a database";
        code = SQLITE_NOTADB;
    }
    if (code == SQLITE_OK) code = PrepareSchema(raw, problem);
    if (code == SQLITE_OK) code = ReadRecords(raw, problem);
    if (code == SQLITE_OK && sqlite3_db_readonly(raw, "main") == 1 && Writable(target)) {
        problem = "its header lets no writer of this SQLite in";
        code = SQLITE_READONLY;
    }
    if (code == SQLITE_OK) code = exec("COMMIT");
    if (!sqlite3_get_autocommit(raw)) sqlite3_exec(raw, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    if (code == SQLITE_OK) {
        code = sqlite3_prepare_v2(raw, Upsert, -1, &upsert, nullptr);
        if (code != SQLITE_OK) problem = Describe(raw);
    }
    if (code != SQLITE_OK) {
        _saved.clear();
        return code;
    }
    _db = std::move(db);
    _upsert.reset(upsert);
    return SQLITE_OK;
}

void RecordStore::OpenInMemory() {
    std::string problem;
    if (Open(":memory:", problem) != SQLITE_OK) {
        LogWarning("cannot keep the records even in memory (" + problem + "); saves will fail");
    }
    _persistent = false;
}

int RecordStore::PrepareSchema(sqlite3* db, std::string& problem) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &raw, nullptr);
    Statement check(raw);
    if (code != SQLITE_OK) {
        problem = Describe(db);
        return code;
    }
    code = sqlite3_step(raw);
    if (code != SQLITE_ROW) {
        problem = Describe(db);
        return code;
    }
    const std::string verdict = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
    if (verdict != "ok") {
        problem = "damaged: " + verdict;
        return SQLITE_CORRUPT;
    }
    check.reset();

    // The schema must be exactly the one table this store creates, column for column.
    code = sqlite3_prepare_v2(db,
                              "SELECT (SELECT count(*) FROM sqlite_master), "
                              "(SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                              "name = 'records'), "
                              "(SELECT group_concat(name, ',') FROM "
                              "(SELECT name FROM pragma_table_info('records') ORDER BY cid))",
                              -1, &raw, nullptr);
    Statement schema(raw);
    if (code != SQLITE_OK || (code = sqlite3_step(raw)) != SQLITE_ROW) {
        problem = Describe(db);
        return code;
    }
    const int objects = sqlite3_column_int(raw, 0);
    const int recordTables = sqlite3_column_int(raw, 1);
    const unsigned char* columnText = sqlite3_column_text(raw, 2);
    const std::string columns = columnText ? reinterpret_cast<const char*>(columnText) : "";
    schema.reset();

    if (objects == 0) {
        if (sqlite3_exec(db, CreateTable, nullptr, nullptr, nullptr) != SQLITE_OK) {
            problem = Describe(db);
            return sqlite3_extended_errcode(db);
        }
        return SQLITE_OK;
    }
    if (objects != 1 || recordTables != 1 || columns != "key,value") {
        problem = "not a record store: its tables are laid out differently";
        return SQLITE_FORMAT;
    }
    return SQLITE_OK;
}

int RecordStore::ReadRecords(sqlite3* db, std::string& problem) {
    sqlite3_stmt* raw = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, value FROM records", -1, &raw, nullptr);
    Statement select(raw);
    if (code != SQLITE_OK) {
        problem = Describe(db);
        return code;
    }
    while ((code = sqlite3_step(raw)) == SQLITE_ROW) {
        if (sqlite3_column_type(raw, 0) != SQLITE_TEXT) {
            problem = "a record's key is not text";
            return SQLITE_MISMATCH;
        }
        std::string key(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)),
                        static_cast<std::size_t>(sqlite3_column_bytes(raw, 0)));
        // The type is read before the value, since reading converts it.
        const bool integer = sqlite3_column_type(raw, 1) == SQLITE_INTEGER;
        const sqlite3_int64 value = integer ? sqlite3_column_int64(raw, 1) : 0;
        if (!integer || value < INT_MIN || value > INT_MAX) {
            problem = "the record \"" + key + "\" is not an integer";
            return SQLITE_MISMATCH;
        }
        _saved.emplace(std::move(key), static_cast<int>(value));
    }
    if (code != SQLITE_DONE) {
        problem = Describe(db);
        return code;
    }
    return SQLITE_OK;
}

bool RecordStore::WritePending(std::string& problem) {
    if (!_db) {
        problem = "no database is open";
        return false;
    }
    sqlite3* db = _db.get();
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
        problem = Describe(db);
        return false;
    }
    sqlite3_stmt* upsert = _upsert.get();
    bool written = true;
    for (const auto& [key, value] : _pending) {
        sqlite3_reset(upsert);
        const bool bound = sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()),
                                             SQLITE_STATIC) == SQLITE_OK &&
                           sqlite3_bind_int(upsert, 2, value) == SQLITE_OK;
        if (!bound || sqlite3_step(upsert) != SQLITE_DONE) {
            written = false;
            break;
        }
    }
    if (written) written = sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) == SQLITE_OK;
    if (!written) problem = Describe(db);
    sqlite3_reset(upsert);
    sqlite3_clear_bindings(upsert);
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return written;
}

}  // namespace rt
