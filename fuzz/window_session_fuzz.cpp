// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes whole sessions through the real window (tests/editor/random_session.h): each byte of the
// input chooses the next step or a detail of it, until the input ends. Loads that read or fail,
// edits, moves, another program's writes (also during a save's flush), saves answered either way;
// after each save every byte that it wrote is the file's own or a value that the window showed, and
// after each save and load every control shows what the file holds.
#include <QApplication>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "editor_test_support.h"
#include "random_session.h"

// Qt and the system's font and X libraries keep caches for the process's life: no leak of the editor's.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Never destroyed: at the process's exit the platform's plugin is gone before static objects are.
    new QApplication(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace vexlorn::testing;
    static QTemporaryDir folder;
    std::size_t next = 0;
    vexlorn::state_test::BetweenFileSteps between;
    auto editor = ShowEditor(&between);
    RandomSession session(
        *editor, between, folder.path(),
        [&](unsigned count) {
            unsigned choice = 0;
            for (unsigned reach = 1; reach < count && next < size; reach *= 256)
                choice = choice * 256 + data[next++];
            return choice;
        },
        [&] { return next < size; });
    const QString broken = session.Run();
    if (!broken.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(broken));
        std::abort();
    }
    return 0;
}
