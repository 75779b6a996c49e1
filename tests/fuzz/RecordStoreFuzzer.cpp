// The record store on an arbitrary store file in a folder it may write: whatever the bytes,
// opening it neither crashes nor falls back to memory (a file it cannot read or write is
// moved aside and the records start from defaults), a save succeeds, and what the file
// holds when it is opened again is the records it read and the one written over them.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>

#include "FuzzFolder.h"
#include "runtime/store/RecordStore.h"

namespace {

const fuzz::FuzzFolder& Folder() {
    static const fuzz::FuzzFolder folder("records");
    return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::filesystem::path& folder = Folder().Path();
    // Each input starts from a folder holding only its own file: no store moved aside before.
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove_all(entry.path());
    }
    fuzz::WriteFile(folder / rt::RecordStore::FileName, data, size);

    std::map<std::string, int, std::less<>> expected;
    {
        rt::RecordStore store(folder);
        fuzz::Require(store.Persistent(), "a store file, readable or not, leaves a store on disk");
        expected = store.Saved();
        for (const auto& [key, value] : expected) {
            fuzz::Require(store.GetInt(key, value ^ 1) == value, "a saved record reads back");
        }
        const int next = store.GetInt("highScore", 0) == 7 ? 8 : 7;
        store.SetInt("highScore", next);
        expected["highScore"] = next;
        store.Save();
        fuzz::Require(store.Flush(), "a store on disk saves");
    }
    const rt::RecordStore reopened(folder);
    fuzz::Require(reopened.Saved() == expected, "a reopened store holds what was saved");
    return 0;
}
