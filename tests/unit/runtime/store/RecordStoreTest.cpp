#include <gtest/gtest.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "runtime/core/EventLog.h"
#include "runtime/store/RecordStore.h"

namespace rt {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Runs `sql` on the file with SQLite directly, the way another program would.
void RunSql(const fs::path& path, const std::string& sql) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error), SQLITE_OK)
        << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
}

class RecordStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "records-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _root = pattern;
        folder = _root / "save";
        file = folder / RecordStore::FileName;
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(_root, ignored);
    }

    std::vector<fs::path> MovedAside() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("records.sqlite.corrupt-") && !name.ends_with("-journal")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    fs::path folder;
    fs::path file;

private:
    fs::path _root;
};

TEST_F(RecordStoreTest, WritesReachTheFileOnlyAtSave) {
    EventLog events;
    events.SetRecording(true);
    RecordStore store(folder, &events);
    EXPECT_TRUE(store.Persistent());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_EQ(store.GetInt("HighScoreNormal", -1), -1);

    store.SetInt("HighScoreNormal", 1200);
    store.SetInt("ClearStageNormal", 3);
    EXPECT_EQ(store.GetInt("HighScoreNormal", -1), 1200);
    EXPECT_TRUE(store.Saved().empty());
    EXPECT_EQ(RecordStore(folder).GetInt("HighScoreNormal", -1), -1);
    EXPECT_TRUE(events.TakeAll().empty());
    EXPECT_EQ(store.Commits(), 0u);

    ASSERT_TRUE(store.Save());
    const std::map<std::string, int, std::less<>> saved{{"ClearStageNormal", 3},
                                                        {"HighScoreNormal", 1200}};
    EXPECT_EQ(store.Saved(), saved);
    const std::vector<nlohmann::ordered_json> logged = events.TakeAll();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0], nlohmann::json::parse(R"({"type":"save"})"));
    // Only a save that writes changes the file (the web build then writes it through).
    EXPECT_EQ(store.Commits(), 1u);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(store.Commits(), 1u);

    store.SetInt("HighScoreNormal", 1500);
    EXPECT_EQ(store.GetInt("HighScoreNormal", -1), 1500);
    EXPECT_EQ(store.Saved().at("HighScoreNormal"), 1200);

    RecordStore reopened(folder);
    EXPECT_EQ(reopened.Saved(), saved);
    EXPECT_EQ(reopened.GetInt("ClearStageNormal", 0), 3);
}

TEST_F(RecordStoreTest, KeysWithQuotesAndSqlRoundTrip) {
    const std::vector<std::string> keys = {
        "it's", "\"quoted\"", "x'); DROP TABLE records; --",  "?1",
        "",     "ハイスコア", std::string("nul\0inside", 10),
    };
    {
        RecordStore store(folder);
        for (std::size_t i = 0; i < keys.size(); ++i) {
            store.SetInt(keys[i], static_cast<int>(i) - 3);
        }
        store.SetInt("min", INT_MIN);
        store.SetInt("max", INT_MAX);
        ASSERT_TRUE(store.Save());
    }
    RecordStore reopened(folder);
    ASSERT_EQ(reopened.Saved().size(), keys.size() + 2);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(reopened.GetInt(keys[i], 99), static_cast<int>(i) - 3) << keys[i];
    }
    EXPECT_EQ(reopened.GetInt("min", 0), INT_MIN);
    EXPECT_EQ(reopened.GetInt("max", 0), INT_MAX);
    EXPECT_EQ(reopened.GetInt("nul", 99), 99);
}

struct DamagedFile {
    const char* name;
    void (*damage)(const fs::path& file);
};

void RandomBytes(const fs::path& file) {
    std::string bytes(3000, '\0');
    unsigned state = 12345;
    for (char& c : bytes) c = static_cast<char>((state = state * 1103515245u + 12345u) >> 16);
    WriteBytes(file, bytes);
}

// A store large enough to span many pages, cut off in the middle.
void Truncated(const fs::path& file) {
    {
        RecordStore store(file.parent_path());
        for (int i = 0; i < 400; ++i)
            store.SetInt("record-" + std::string(40, 'k') + std::to_string(i), i);
        ASSERT_TRUE(store.Save());
    }
    const std::string bytes = ReadBytes(file);
    WriteBytes(file, bytes.substr(0, bytes.size() / 2));
}

// SQLite itself would take a file of one byte for an empty database and write over it.
void OneByte(const fs::path& file) {
    WriteBytes(file, "S");
}

void Zeroed(const fs::path& file) {
    WriteBytes(file, std::string(8192, '\0'));
}

void ForeignTables(const fs::path& file) {
    RunSql(file,
           "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
}

void RecordsWithOtherColumns(const fs::path& file) {
    RunSql(file, "CREATE TABLE records (name TEXT, points INTEGER, extra BLOB)");
}

void AnExtraTable(const fs::path& file) {
    RecordStore(file.parent_path());
    RunSql(file, "CREATE TABLE other (x)");
}

void TextValue(const fs::path& file) {
    RecordStore(file.parent_path());
    RunSql(file, "INSERT INTO records VALUES ('HighScoreEasy', 'lots')");
}

void ValueBeyondInt(const fs::path& file) {
    RecordStore(file.parent_path());
    RunSql(file, "INSERT INTO records VALUES ('HighScoreEasy', 4294967296)");
}

// A header naming a schema format that SQLite does not know: the file opens, every read fails.
void UnknownSchemaFormat(const fs::path& file) {
    RecordStore(file.parent_path());
    std::string bytes = ReadBytes(file);
    bytes.replace(44, 4, "\x00rec", 4);
    WriteBytes(file, bytes);
}

// A header asking for a newer writer than SQLite: it takes the file for read-only.
void WriterVersionAhead(const fs::path& file) {
    RecordStore(file.parent_path());
    std::string bytes = ReadBytes(file);
    bytes[18] = 3;
    WriteBytes(file, bytes);
}

class DamagedRecordStoreTest : public RecordStoreTest,
                               public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedRecordStoreTest, IsMovedAsideAndAFreshStoreWorks) {
    fs::create_directories(folder);
    GetParam().damage(file);
    const std::string damaged = ReadBytes(file);

    ::testing::internal::CaptureStderr();
    RecordStore store(folder);
    const std::string warning = ::testing::internal::GetCapturedStderr();

    const std::vector<fs::path> aside = MovedAside();
    ASSERT_EQ(aside.size(), 1u) << warning;
    EXPECT_EQ(ReadBytes(aside[0]), damaged);
    EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
    EXPECT_NE(warning.find(aside[0].string()), std::string::npos) << warning;

    EXPECT_TRUE(store.Persistent());
    EXPECT_TRUE(store.Saved().empty());
    EXPECT_EQ(store.GetInt("HighScoreEasy", 7), 7);
    store.SetInt("HighScoreEasy", 8);
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(RecordStore(folder).GetInt("HighScoreEasy", 7), 8);
}

INSTANTIATE_TEST_SUITE_P(
    Files, DamagedRecordStoreTest,
    ::testing::Values(DamagedFile{"RandomBytes", RandomBytes}, DamagedFile{"Truncated", Truncated},
                      DamagedFile{"OneByte", OneByte}, DamagedFile{"Zeroed", Zeroed},
                      DamagedFile{"ForeignTables", ForeignTables},
                      DamagedFile{"RecordsWithOtherColumns", RecordsWithOtherColumns},
                      DamagedFile{"AnExtraTable", AnExtraTable},
                      DamagedFile{"TextValue", TextValue},
                      DamagedFile{"ValueBeyondInt", ValueBeyondInt},
                      DamagedFile{"UnknownSchemaFormat", UnknownSchemaFormat},
                      DamagedFile{"WriterVersionAhead", WriterVersionAhead}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(RecordStoreTest, ASecondDamagedFileDoesNotOverwriteTheFirst) {
    fs::create_directories(folder);
    for (const char* bytes : {"first damaged file", "second damaged file"}) {
        WriteBytes(file, std::string(bytes) + std::string(600, '#'));
        ::testing::internal::CaptureStderr();
        RecordStore store(folder);
        ::testing::internal::GetCapturedStderr();
    }
    std::vector<std::string> contents;
    for (const fs::path& path : MovedAside()) contents.push_back(ReadBytes(path).substr(0, 5));
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "secon"}));
}

TEST_F(RecordStoreTest, ALinkInTheStoresPlaceIsMovedAsideAndWhatItNamesIsNeverTouched) {
    const fs::path elsewhere = folder.parent_path() / "elsewhere";
    const struct {
        const char* what;
        const char* linked;  // the store's companion the link stands in for, or the store
        const char* target;  // what the link names: a store, a foreign file or nothing
    } cases[] = {
        {"a link to another store", "", "store"},
        {"a link to a foreign file", "", "foreign"},
        {"a link to nothing", "", "nothing"},
        {"a journal that is a link to a file", "-journal", "foreign"},
        {"a journal that is a link to nothing", "-journal", "nothing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(folder);
        fs::remove_all(elsewhere);
        fs::create_directories(folder);
        fs::create_directories(elsewhere);
        const fs::path target = elsewhere / "target";
        if (std::string(c.target) == "store") {
            RecordStore other(elsewhere);
            other.SetInt("HighScoreEasy", 99);
            ASSERT_TRUE(other.Save());
            fs::rename(elsewhere / RecordStore::FileName, target);
        } else if (std::string(c.target) == "foreign") {
            WriteBytes(target, "not ours to read, write or roll back");
        }
        const bool targetThere = fs::exists(target);
        const std::string targetBytes = targetThere ? ReadBytes(target) : "";
        const fs::path link = fs::path(file) += c.linked;
        fs::create_symlink(target, link);

        ::testing::internal::CaptureStderr();
        RecordStore store(folder);
        const std::string warning = ::testing::internal::GetCapturedStderr();

        // The link itself, under a dated name, and nothing else went aside.
        std::vector<fs::path> aside;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().string().find(".corrupt-") != std::string::npos) {
                aside.push_back(entry.path());
            }
        }
        ASSERT_EQ(aside.size(), 1u) << warning;
        EXPECT_TRUE(aside[0].string().starts_with(link.string() + ".corrupt-")) << aside[0];
        EXPECT_TRUE(fs::is_symlink(aside[0]));
        EXPECT_EQ(fs::read_symlink(aside[0]), target);
        EXPECT_NE(warning.find(link.string()), std::string::npos) << warning;
        EXPECT_EQ(fs::exists(target), targetThere);
        EXPECT_EQ(targetThere ? ReadBytes(target) : "", targetBytes);

        EXPECT_TRUE(store.Persistent());
        EXPECT_TRUE(store.Saved().empty());
        store.SetInt("HighScoreEasy", 1);
        ASSERT_TRUE(store.Save());
        EXPECT_FALSE(fs::is_symlink(file));
        EXPECT_EQ(RecordStore(folder).GetInt("HighScoreEasy", 0), 1);
        EXPECT_EQ(targetThere ? ReadBytes(target) : "", targetBytes);
    }
}

TEST_F(RecordStoreTest, AStoreInUseElsewhereIsLeftAlone) {
    {
        RecordStore store(folder);
        store.SetInt("HighScoreHard", 5);
        ASSERT_TRUE(store.Save());
    }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

    ::testing::internal::CaptureStderr();
    RecordStore store(folder);
    const std::string warning = ::testing::internal::GetCapturedStderr();
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_NE(warning.find("in use"), std::string::npos) << warning;
    EXPECT_TRUE(MovedAside().empty());
    EXPECT_FALSE(store.Persistent());
    EXPECT_EQ(RecordStore(folder).GetInt("HighScoreHard", 0), 5);
}

TEST_F(RecordStoreTest, AnUnwritableFolderFallsBackToMemory) {
    fs::create_directories(folder.parent_path());
    WriteBytes(folder, "a file where the folder should be");

    ::testing::internal::CaptureStderr();
    RecordStore store(folder);
    const std::string warning = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(warning.find(folder.string()), std::string::npos) << warning;
    EXPECT_FALSE(store.Persistent());
    store.SetInt("HighScoreNormal", 40);
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.Saved().at("HighScoreNormal"), 40);
}

TEST_F(RecordStoreTest, AFailedSaveReportsAndKeepsThePendingWrites) {
    EventLog events;
    events.SetRecording(true);
    RecordStore store(folder, &events);
    store.SetInt("HighScoreNormal", 10);
    ASSERT_TRUE(store.Save());
    events.TakeAll();

    fs::remove_all(folder);
    store.SetInt("HighScoreNormal", 20);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Save());
    const std::string warning = ::testing::internal::GetCapturedStderr();

    EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
    EXPECT_EQ(store.GetInt("HighScoreNormal", 0), 20);
    EXPECT_EQ(store.Saved().at("HighScoreNormal"), 10);
    EXPECT_TRUE(events.TakeAll().empty());
    EXPECT_EQ(store.Commits(), 1u);
}

TEST_F(RecordStoreTest, AReadOnlyFileFailsToSave) {
    if (geteuid() == 0) GTEST_SKIP() << "file permissions do not bind root";
    {
        RecordStore first(folder);
        first.SetInt("HighScoreEasy", 10);
        ASSERT_TRUE(first.Save());
    }
    fs::permissions(file, fs::perms::owner_read);
    RecordStore store(folder);
    EXPECT_EQ(store.Saved().at("HighScoreEasy"), 10) << "a read-only store is still read";
    store.SetInt("HighScoreNormal", 20);
    ::testing::internal::CaptureStderr();
    EXPECT_FALSE(store.Save());
    EXPECT_NE(::testing::internal::GetCapturedStderr().find(file.string()), std::string::npos);
    EXPECT_EQ(store.GetInt("HighScoreNormal", 0), 20);
}

TEST(RecordStoreFolderTest, FollowsTheDataHomeRules) {
    struct Case {
        const char* dataHome;
        const char* home;
        const char* expected;
    };
    const Case cases[] = {
        {"/xdg/data", "/home/pilot", "/xdg/data/stratoblast"},
        {nullptr, "/home/pilot", "/home/pilot/.local/share/stratoblast"},
        {"", "/home/pilot", "/home/pilot/.local/share/stratoblast"},
        {"relative/data", "/home/pilot", "/home/pilot/.local/share/stratoblast"},
    };
    const auto saved = [](const char* name) {
        const char* value = getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
    const std::optional<std::string> home = saved("HOME");
    const std::optional<std::string> dataHome = saved("XDG_DATA_HOME");
    for (const Case& c : cases) {
        if (c.dataHome) {
            setenv("XDG_DATA_HOME", c.dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
        setenv("HOME", c.home, 1);
        EXPECT_EQ(RecordStore::DefaultFolder("stratoblast"), fs::path(c.expected))
            << (c.dataHome ? c.dataHome : "(unset)");
    }
    if (dataHome) {
        setenv("XDG_DATA_HOME", dataHome->c_str(), 1);
    } else {
        unsetenv("XDG_DATA_HOME");
    }
    if (home) setenv("HOME", home->c_str(), 1);
}

}  // namespace
}  // namespace rt
