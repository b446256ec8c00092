// SPDX-License-Identifier: GPL-3.0-or-later
#include "state/load_save.h"

#include "state/saved_places.h"
#include "state/state_file.h"
#include "state/state_head.h"

namespace vexlorn {
namespace {

// The load itself, for LoadState and for a save's read-back, which hold the document's Replacing.
// Returns the head as read, zeros past the file's end. The document takes nothing of a read that
// fails: it keeps the values that the window shows, all of them from one file.
StateHead ReadInto(StateDocument& document, const std::filesystem::path& path, FileSteps* steps) {
    document.NameFile(path);
    StateFile file(path, StateFile::Access::ReadWriteOrReadOnly, steps);
    // One read of the whole head: the window and the save's check show one moment of the file, even
    // while another program writes it.
    StateHead head{};
    const std::size_t had = file.Read(0, head);
    document.TakeHead(head, had);
    file.Close();
    return head;
}

} // namespace

void LoadState(const std::filesystem::path& path, StateDocument& document, FileSteps* steps) {
    if (path.empty())
        return;
    const StateDocument::Replacing replacing(document);
    ReadInto(document, path, steps);
}

SaveReport SaveState(StateDocument& document, IfFileChanged ifChanged, FileSteps* steps) {
    SaveReport report;
    if (!document.HasFile() || document.File().empty())
        return report;
    // The read-back names the same file, which leaves the document's path as it is: no copy is needed.
    const std::filesystem::path& path = document.File();
    const bool allJobs = document.HaveAllJobs();
    // One block, read, given the values and written whole: a save cut short between two calls leaves
    // the old head of the file or the new one, never a mix of the two.
    StateHead head{};
    {
        StateFile file(path, StateFile::Access::ReadWrite, steps);
        const std::size_t had = file.Read(0, head);
        if (ifChanged == IfFileChanged::Stop) {
            const FileCheck check = document.Seen().Compare(head, had, allJobs);
            if (check.check != SaveCheck::Passed) {
                report.check = check.check;
                report.changed = check.changed;
                return report;
            }
        }
        PutValues(head, had, document.Values(), allJobs, document.Seen().Bytes());
        file.Write(0, head);
        document.Wrote(head); // what the file now holds, even if the flush fails
        file.Flush();
        file.Close();
    }
    const StateDocument::Replacing replacing(document);
    try {
        const StateHead readBack = ReadInto(document, path, steps);
        report.notAsWritten = PlacesDiffering(head, readBack, allJobs);
    } catch (const StateFileError& reload) {
        // Nothing was read back, but the file holds the block just written: the window and the
        // next save's check go by that, never by the zeros of a load that did not happen.
        if (reload.step() == FileStep::Open || reload.step() == FileStep::Read)
            document.TakeHead(head, kHeadSize);
        throw ReloadAfterSaveError(reload);
    }
    return report;
}

} // namespace vexlorn
