// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/state_document.h"

namespace vexlorn {

void StateDocument::NameFile(const std::filesystem::path& file) {
    hasFile_ = true;
    // Loading the same file again, the usual case, copies no path: a copy builds the list of its parts.
    if (file_.native() != file.native())
        file_ = file;
    seen_.Forget(); // until this file is read, a save into it has nothing to go by
}

void StateDocument::TakeHead(const StateHead& head, std::size_t had) {
    values_ = ValuesIn(head);
    seen_.Keep(head, had);
}

} // namespace vexlorn
