// SPDX-License-Identifier: GPL-3.0-or-later
// One load, a few edits as a user makes them, and one save of the file named on the command line,
// as its own process: the scripts beside it kill it or fail its calls from outside, one at a time.
// Exits 0 when the save is done, 3 when it stopped at a file changed since the load, and 1 with
// the error's text on stderr when a step failed. Prints nothing else.
#include <cstdio>
#include <filesystem>

#include "state/kept_regions.h"
#include "state/load_save.h"
#include "state/state_file_error.h"
#include "state/state_image.h"
#include "state_test_support.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: vexlorn_save_once PATH\n", stderr);
        return 2;
    }
    const std::filesystem::path path = argv[1];

    using namespace vexlorn;
    StateImage image;
    state_test::FakePanel panel(image);
    KeptRegions kept;
    try {
        LoadState(path, image, panel, kept);

        image.character(1).Level ^= 0xFF;
        panel.ScrollTo(5);
        panel.SelectItem((image.itemId(5) + 1) % 256);
        panel.TypeMoney("4321");
        panel.TypeCPoints("12");
        panel.haveAllJobs = true;

        return SaveState(path, image, panel, kept) == SaveOutcome::Done ? 0 : 3;
    } catch (const StateFileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
}
