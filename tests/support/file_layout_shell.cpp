// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the tests' layout table (file_layout.h) as shell assignments, for the scripts that make
// and check state files, so that their offsets come from the same one table:
//   kMoney=OFFSET kMoneyWidth=BYTES        a region of the file's head, from the file's first byte
//   kFieldHPL=OFFSET kFieldHPLWidth=BYTES  a field of a character's record, from the record's first byte
//   kRecord=BYTES kHeadSize=BYTES              a record's length; the head that a save writes
// Usage: vexlorn_file_layout_shell OUTPUT
#include <fstream>
#include <iostream>
#include <string_view>

#include "test_support/file_layout.h"

namespace {

using vexlorn::state_test::Place;

void Assign(std::ostream& out, std::string_view prefix, const Place& place) {
    out << 'k' << prefix << place.name << '=' << place.offset << '\n';
    out << 'k' << prefix << place.name << "Width=" << place.width << '\n';
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: " << argv[0] << " OUTPUT\n";
        return 2;
    }
    using namespace vexlorn::state_test;
    std::ofstream out(argv[1], std::ios::trunc);
    out << "# The state file's layout from tests/support/file_layout.h, written by the build: do not edit.\n";
    for (const Place& region : kFileRegions)
        Assign(out, "", region);
    out << "kRecord=" << offsets::kRecord << '\n';
    out << "kHeadSize=" << offsets::kHeadSize << '\n';
    for (const Place& field : kRecordFields)
        Assign(out, "Field", field);
    out.close();
    if (!out) {
        std::cerr << argv[0] << ": cannot write " << argv[1] << '\n';
        return 1;
    }
    return 0;
}
