// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/load_save.h"

#include "state/state_file.h"
#include "state/state_head.h"

namespace vexlorn {
namespace {

// The load itself, for LoadState and for a save's read-back, which hold the document's Replacing.
void ReadInto(StateDocument& document, const std::filesystem::path& path) {
    document.NameFile(path);
    StateFile file(path, StateFile::Access::ReadWriteOrReadOnly);
    document.ClearCharacters();
    // One read of the whole head: the window and the save's check show one moment of the file, even
    // while another program writes it.
    StateHead head{};
    const std::size_t had = file.Read(0, head);
    document.TakeHead(head, had);
    file.Close();
}

} // namespace

void LoadState(const std::filesystem::path& path, StateDocument& document) {
    if (path.empty())
        return;
    const StateDocument::Replacing replacing(document);
    ReadInto(document, path);
}

SaveCheck SaveState(StateDocument& document, IfFileChanged ifChanged) {
    if (!document.HasFile() || document.File().empty())
        return SaveCheck::Passed;
    // The read-back names the same file, which leaves the document's path as it is: no copy is needed.
    const std::filesystem::path& path = document.File();
    // One block, read, given the values and written whole: a save cut short between two calls leaves
    // the old head of the file or the new one, never a mix of the two.
    StateHead head{};
    {
        StateFile file(path, StateFile::Access::ReadWrite);
        const std::size_t had = file.Read(0, head);
        if (ifChanged == IfFileChanged::Stop) {
            const SaveCheck check = document.Seen().Compare(head, had, document.HaveAllJobs());
            if (check != SaveCheck::Passed)
                return check;
        }
        PutValues(head, had, document.Values(), document.HaveAllJobs(), document.Seen().Bytes());
        file.Write(0, head);
        document.Wrote(head); // what the file now holds, even if the flush fails
        file.Flush();
        file.Close();
    }
    const StateDocument::Replacing replacing(document);
    try {
        ReadInto(document, path);
    } catch (const StateFileError& reload) {
        // Nothing was read back, but the file holds the block just written: the window and the
        // next save's check go by that, never by the zeros of a load that did not happen.
        if (reload.step() == FileStep::Open || reload.step() == FileStep::Read)
            document.TakeHead(head, kHeadSize);
        throw ReloadAfterSaveError(reload);
    }
    return SaveCheck::Passed;
}

} // namespace vexlorn
