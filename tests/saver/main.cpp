// The store tests' saver: opens the record store in the folder it is given and saves COUNT
// times in a row, each save numbered one past what the store holds. A save's number goes to
// stdout only once Save has committed it, so the crash test killing this program knows which
// saves must survive. Given a NAME, it first waits for its stdin to close, so that several
// savers started on one pipe open the store together, and its keys begin with NAME, so that
// each one's records can be told apart.

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "CrashSaves.h"
#include "runtime/store/RecordStore.h"

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::fputs("usage: record_saver FOLDER COUNT [NAME]\n", stderr);
        return 2;
    }
    const int count = std::atoi(argv[2]);
    const std::string prefix = argc == 4 ? std::string(argv[3]) + ":" : "";
    if (!prefix.empty()) {
        char ignored;
        while (read(STDIN_FILENO, &ignored, 1) > 0) {
        }
    }
    rt::RecordStore store(argv[1]);
    if (!store.Persistent()) return 1;
    const std::string saveKey = prefix + crashsaves::SaveKey;
    const int first = store.GetInt(saveKey, 0) + 1;
    for (int save = first; save < first + count; ++save) {
        store.SetInt(saveKey, save);
        for (int i = 0; i < crashsaves::RecordCount; ++i) {
            store.SetInt(prefix + crashsaves::RecordKey(i), save);
        }
        if (!store.Save()) return 1;
        // One write per line, unbuffered, so a kill never leaves half a number.
        const std::string line = std::to_string(save) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 1;
        }
    }
    return 0;
}
