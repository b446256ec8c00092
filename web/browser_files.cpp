// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/browser_files.h"

#include <emscripten.h>
#include <emscripten/bind.h>

#include <QApplication>
#include <QByteArray>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QString>
#include <map>
#include <memory>
#include <utility>

#include "editor/input_hold.h"
#include "state/state_file_error.h"

// The functions below are JavaScript, which the formatter would break.
// clang-format off
// The page keeps the handle of each chosen file (where the browser gives one) under its copy's path, in
// Module.vexlornFiles. Each function returns at once and answers call `id` later, through
// Module.vexlornBrowserAnswered(id, outcome, text): 1 done, 0 nothing, -1 failed with the browser's reason.

// Done: `text` holds the copy's path. Nothing: cancelled. Failed: the file's name, where it is known, a line
// feed and the browser's reason.
EM_JS(void, vexlorn_choose_file, (int id), {
    Module.vexlornFiles = Module.vexlornFiles || {};
    (async () => {
        let handle = null;
        let file = null;
        try {
            if (typeof window.showOpenFilePicker === "function") {
                [handle] = await window.showOpenFilePicker({multiple : false});
                file = await handle.getFile();
            } else {
                file = await new Promise((resolve) => {
                    const input = document.createElement("input");
                    input.type = "file";
                    input.addEventListener("change", () => resolve(input.files.length ? input.files[0] : null));
                    input.addEventListener("cancel", () => resolve(null));
                    // Held until the browser answers: a chooser that nothing holds may be collected as garbage
                    // while it is open, and then never answers.
                    Module.vexlornChooser = input;
                    input.click();
                });
            }
            Module.vexlornChooser = null;
            if (file === null)
                return Module.vexlornBrowserAnswered(id, 0, "");
            const bytes = new Uint8Array(await file.arrayBuffer());
            // Each file read into the page has a folder of its own.
            Module.vexlornReads = (Module.vexlornReads || 0) + 1;
            const folder = "/states/" + Module.vexlornReads;
            const path = folder + "/" + file.name;
            FS.mkdirTree(folder);
            FS.writeFile(path, bytes);
            Module.vexlornFiles[path] = handle;
            dispatchEvent(new CustomEvent("vexlorn-file-read"));
            // How long the load took once the file was in the page, for whoever listens to the page: the
            // program loads it within the answer, and the timer runs once it has given the page back.
            const readAt = performance.now();
            Module.vexlornBrowserAnswered(id, 1, path);
            setTimeout(() => dispatchEvent(new CustomEvent("vexlorn-loaded", {detail : performance.now() - readAt})), 0);
        } catch (error) {
            if (error.name === "AbortError")
                return Module.vexlornBrowserAnswered(id, 0, "");
            Module.vexlornBrowserAnswered(id, -1, (file ? file.name : "") + "\n" + String(error.message || error));
        }
    })();
});

// Done: refreshed. Nothing: no handle to read again.
EM_JS(void, vexlorn_refresh_file, (const char* pathText, int id), {
    const path = UTF8ToString(pathText);
    // A save starts here; its end is measured when the saved file has gone back (vexlorn_write_in_place).
    Module.vexlornSaveStartedAt = performance.now();
    const handle = (Module.vexlornFiles || {})[path];
    if (!handle)
        return Module.vexlornBrowserAnswered(id, 0, "");
    (async () => {
        let bytes = null;
        try {
            bytes = new Uint8Array(await (await handle.getFile()).arrayBuffer());
        } catch (error) {
            return Module.vexlornBrowserAnswered(id, -1, String(error.message || error));
        }
        FS.writeFile(path, bytes);
        Module.vexlornBrowserAnswered(id, 1, "");
    })();
});

// Done: written in place. Nothing: no file to write into.
EM_JS(void, vexlorn_write_in_place, (const char* pathText, int id), {
    const path = UTF8ToString(pathText);
    const handle = (Module.vexlornFiles || {})[path];
    if (!handle)
        return Module.vexlornBrowserAnswered(id, 0, "");
    const bytes = FS.readFile(path);
    (async () => {
        try {
            const mode = {mode : "readwrite"};
            if ((await handle.queryPermission(mode)) !== "granted" &&
                (await handle.requestPermission(mode)) !== "granted")
                throw new Error("the browser was not allowed to write into the file");
            // The browser writes beside the file and puts the whole in its place when it is closed.
            const writable = await handle.createWritable();
            await writable.write(bytes);
            await writable.close();
        } catch (error) {
            return Module.vexlornBrowserAnswered(id, -1, String(error.message || error));
        }
        Module.vexlornBrowserAnswered(id, 1, "");
        // How long the save took, for whoever listens to the page, once the program has given the page back.
        setTimeout(() => dispatchEvent(new CustomEvent("vexlorn-saved", {detail : performance.now() - Module.vexlornSaveStartedAt})), 0);
    })();
});
// clang-format on

namespace vexlorn {
namespace {

// The calls that wait for their answer, by number.
struct Waiting {
    BrowserAnswered then;
    std::unique_ptr<InputHold> hold;
};
std::map<int, Waiting>& WaitingCalls() {
    static std::map<int, Waiting> calls;
    return calls;
}

int Wait(BrowserAnswered then) {
    static int last = 0;
    WaitingCalls().emplace(++last, Waiting{std::move(then), std::make_unique<InputHold>()});
    return last;
}

void Answered(int id, int outcome, const std::string& text) {
    auto found = WaitingCalls().find(id);
    if (found == WaitingCalls().end())
        return;
    // The hold ends before the answer is taken, which may itself wait for the browser again.
    const BrowserAnswered then = std::move(found->second.then);
    WaitingCalls().erase(found);
    const auto how = outcome > 0    ? BrowserAnswer::Outcome::Done
                     : outcome == 0 ? BrowserAnswer::Outcome::Nothing
                                    : BrowserAnswer::Outcome::Failed;
    then(BrowserAnswer{how, text});
}

} // namespace

void ChooseBrowserFile(BrowserAnswered then) {
    vexlorn_choose_file(Wait(std::move(then)));
}

void RefreshBrowserFile(const std::filesystem::path& copy, BrowserAnswered then) {
    vexlorn_refresh_file(copy.c_str(), Wait(std::move(then)));
}

void WriteBrowserFileInPlace(const std::filesystem::path& copy, BrowserAnswered then) {
    vexlorn_write_in_place(copy.c_str(), Wait(std::move(then)));
}

void DownloadBrowserFile(const std::filesystem::path& copy) {
    QFile file(QString::fromStdString(copy.string()));
    if (!file.open(QIODevice::ReadOnly))
        throw StateFileError(FileStep::Read, copy, file.errorString().toStdString());
    QFileDialog::saveFileContent(file.readAll(), QString::fromStdString(copy.filename().string()));
}

void BrowserFiles::ChooseFile(QWidget* /*window*/, std::function<void(const Choice&)> then) {
    // The browser's own chooser; the chosen file is read into the page, and its copy is what loads.
    ChooseBrowserFile([then = std::move(then)](const BrowserAnswer& answer) {
        switch (answer.outcome) {
        case BrowserAnswer::Outcome::Done:
            return then(Choice{Choice::Outcome::Chosen, QString::fromStdString(answer.text), {}});
        case BrowserAnswer::Outcome::Nothing:
            return then(Choice{});
        case BrowserAnswer::Outcome::Failed: {
            const std::size_t end = answer.text.find('\n');
            const std::string name = end == std::string::npos ? std::string() : answer.text.substr(0, end);
            const std::string reason = end == std::string::npos ? answer.text : answer.text.substr(end + 1);
            return then(Choice{Choice::Outcome::Failed, QString::fromStdString(name), reason});
        }
        }
    });
}

void BrowserFiles::Refresh(const std::filesystem::path& path,
                           std::function<void(const std::optional<std::string>& failure)> then) {
    RefreshBrowserFile(path, [then = std::move(then)](const BrowserAnswer& answer) {
        if (answer.outcome == BrowserAnswer::Outcome::Failed)
            return then(answer.text);
        then(std::nullopt); // refreshed, or read once only: the copy stays as it was
    });
}

void BrowserFiles::HandBack(const std::filesystem::path& path, std::function<void(const HandedBack&)> then) {
    WriteBrowserFileInPlace(path, [path, then = std::move(then)](const BrowserAnswer& answer) {
        if (answer.outcome == BrowserAnswer::Outcome::Done)
            return then(HandedBack{});
        // Where the file did not go back in place, it comes as a download.
        try {
            DownloadBrowserFile(path);
        } catch (const StateFileError& error) {
            return then(HandedBack{HandedBack::Outcome::Failed, error.reason()});
        }
        if (answer.outcome == BrowserAnswer::Outcome::Nothing)
            return then(HandedBack{HandedBack::Outcome::Download, {}});
        then(HandedBack{HandedBack::Outcome::DownloadAfterFailure, answer.text});
    });
}

QString BrowserFiles::ShownPath(const QString& path) const {
    // The path is that of the page's copy: the player knows the file by its own name.
    return QFileInfo(path).fileName();
}

} // namespace vexlorn

EMSCRIPTEN_BINDINGS(vexlorn_browser_files) {
    emscripten::function("vexlornBrowserAnswered", &vexlorn::Answered);
}
