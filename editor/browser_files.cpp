// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/browser_files.h"

#include <emscripten.h>

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QString>
#include <array>

#include "state/state_file_error.h"

// The functions below are JavaScript, which the formatter would break.
// clang-format off
// The page keeps the handle of each chosen file (where the browser gives one) under its copy's path, in
// Module.vexlornFiles. Each function answers through `out`: a path, or the browser's reason for a failure.

// 1: chosen, `out` holds the copy's path; 0: cancelled; -1: failed, `out` holds the reason.
EM_ASYNC_JS(int, vexlorn_choose_file, (char* out, int outSize), {
    Module.vexlornFiles = Module.vexlornFiles || {};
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
                input.click();
            });
        }
        if (file === null)
            return 0;
        const bytes = new Uint8Array(await file.arrayBuffer());
        // window.vexlornLoads counts the files read into the page, for whoever watches the page.
        window.vexlornLoads = (window.vexlornLoads || 0) + 1;
        const folder = "/states/" + window.vexlornLoads;
        const path = folder + "/" + file.name;
        FS.mkdirTree(folder);
        FS.writeFile(path, bytes);
        Module.vexlornFiles[path] = handle;
        stringToUTF8(path, out, outSize);
        // How long the load took once the file was in the page, for whoever measures the page: the timer
        // runs once the program has loaded it and given the page back.
        const readAt = performance.now();
        setTimeout(() => { window.vexlornLastLoadMs = performance.now() - readAt; }, 0);
        return 1;
    } catch (error) {
        if (error.name === "AbortError")
            return 0;
        stringToUTF8(String(error.message || error), out, outSize);
        return -1;
    }
});

// 1: refreshed; 0: nothing to refresh from; -1: failed, `out` holds the reason.
EM_ASYNC_JS(int, vexlorn_refresh_file, (const char* pathText, char* out, int outSize), {
    const path = UTF8ToString(pathText);
    // A save starts here; its end is measured when the saved file has gone back (vexlorn_write_in_place).
    window.vexlornSaveStartedAt = performance.now();
    const handle = (Module.vexlornFiles || {})[path];
    if (!handle)
        return 0;
    try {
        const file = await handle.getFile();
        FS.writeFile(path, new Uint8Array(await file.arrayBuffer()));
        return 1;
    } catch (error) {
        stringToUTF8(String(error.message || error), out, outSize);
        return -1;
    }
});

// 1: written in place; 0: no file to write into; -1: the write failed, `out` holds the reason.
EM_ASYNC_JS(int, vexlorn_write_in_place, (const char* pathText, char* out, int outSize), {
    const path = UTF8ToString(pathText);
    const handle = (Module.vexlornFiles || {})[path];
    if (!handle)
        return 0;
    try {
        const mode = {mode : "readwrite"};
        if ((await handle.queryPermission(mode)) !== "granted" &&
                                                      (await handle.requestPermission(mode)) !== "granted")
            throw new Error("the browser was not allowed to write into the file");
        // The browser writes beside the file and puts the whole in its place when it is closed.
        const writable = await handle.createWritable();
        await writable.write(FS.readFile(path));
        await writable.close();
        // How long the save took, for whoever measures the page, once the program has given the page back.
        setTimeout(() => { window.vexlornLastSaveMs = performance.now() - window.vexlornSaveStartedAt; }, 0);
        return 1;
    } catch (error) {
        stringToUTF8(String(error.message || error), out, outSize);
        return -1;
    }
});
// clang-format on

namespace vexlorn {
namespace {

constexpr int kAnswerSize = 4096;
using Answer = std::array<char, kAnswerSize>;

// Holds back the player's keys and clicks while the page waits for the browser: the browser can deliver
// them meanwhile, and a command run inside the wait could not wait for the browser in its turn.
class InputHold : public QObject {
  public:
    InputHold() { qApp->installEventFilter(this); }
    ~InputHold() override { qApp->removeEventFilter(this); }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

  protected:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            return true;
        default:
            return false;
        }
    }
};

void Download(const std::filesystem::path& copy) {
    QFile file(QString::fromStdString(copy.string()));
    if (!file.open(QIODevice::ReadOnly))
        throw StateFileError(FileStep::Read, copy, file.errorString().toStdString());
    QFileDialog::saveFileContent(file.readAll(), QString::fromStdString(copy.filename().string()));
}

} // namespace

std::optional<std::filesystem::path> ChooseBrowserFile() {
    const InputHold hold;
    Answer answer{};
    switch (vexlorn_choose_file(answer.data(), kAnswerSize)) {
    case 1:
        return std::filesystem::path(answer.data());
    case 0:
        return std::nullopt;
    default:
        throw StateFileError(FileStep::Open, std::filesystem::path(), answer.data());
    }
}

void RefreshBrowserFile(const std::filesystem::path& copy) {
    const InputHold hold;
    Answer answer{};
    if (vexlorn_refresh_file(copy.c_str(), answer.data(), kAnswerSize) < 0)
        throw StateFileError(FileStep::Read, copy, answer.data());
}

HandBackResult HandBackBrowserFile(const std::filesystem::path& copy) {
    Answer answer{};
    const int written = [&] {
        const InputHold hold;
        return vexlorn_write_in_place(copy.c_str(), answer.data(), kAnswerSize);
    }();
    switch (written) {
    case 1:
        return {HandBack::InPlace, {}};
    case 0:
        Download(copy);
        return {HandBack::Download, {}};
    default:
        Download(copy);
        return {HandBack::DownloadAfterFailure, answer.data()};
    }
}

} // namespace vexlorn
