// SPDX-License-Identifier: GPL-3.0-or-later
// One load, a few edits as a user makes them, and one save of the file named on the command line,
// as its own process: the scripts beside it kill it or fail its calls from outside, one at a time.
// Exits 0 when the save is done, 3 when it stopped at a file changed since the load, and 1 with
// the error's text on stderr when a step failed. Prints nothing else.
#include <cstdio>
#include <filesystem>

#include "state/load_save.h"
#include "state/state_document.h"
#include "state/state_file_error.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: vexlorn_save_once PATH\n", stderr);
        return 2;
    }
    const std::filesystem::path path = argv[1];

    using namespace vexlorn;
    StateDocument document;
    try {
        LoadState(path, document);

        document.EditCharacter(1, [](CharacterRecord& first) { first.Level ^= 0xFF; });
        document.SetItemId(5, static_cast<std::uint8_t>(document.ItemId(5) + 1));
        document.SetMoney(4321);
        document.SetCPoints(12);
        document.SetHaveAllJobs(true);

        return SaveState(document).check == SaveCheck::Passed ? 0 : 3;
    } catch (const StateFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
