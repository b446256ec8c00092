// SPDX-License-Identifier: GPL-3.0-or-later
// The editor window's work beside the same widget calls on a bare panel, on the offscreen
// platform: one step of the slot scroller, one tab switch (the page fill), and building and
// showing the window. Each pair runs in this one binary, one after the other, so that their
// ratio holds however busy the machine is. bench/instructions.sh counts their instructions.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "app/show_centred.h"
#include "bench/bare_window.h"
#include "editor/frmEditor.h"
#include "editor/item_name_table.h"
#include "state/character_record.h"
#include "state/character_values.h"
#include "state/state_image.h"

namespace vexlorn::bench {
namespace {

constexpr int kTabs = kCharacterCount;
constexpr int kPageTexts = static_cast<int>(kCharacterValueCount) + 1; // the boxes and the experience

[[noreturn]] void Fail(const char* what) {
    std::fprintf(stderr, "window_bench: %s\n", what);
    std::exit(EXIT_FAILURE);
}

// Slots 1, 2, ..., 32, 31, ..., 2, 1, 2, ...: each step moves the scroller by one, as a click on
// one of its arrows does.
int SlotAt(std::int64_t step) {
    constexpr std::int64_t kPeriod = 2 * (kInventorySlots - 1);
    const std::int64_t phase = step % kPeriod;
    return 1 + static_cast<int>(phase < kInventorySlots - 1 ? phase : kPeriod - phase);
}

// What the file holds: neighbouring slots and characters differ in every value shown, so each
// step changes every widget that it sets. Hit points stay inside the boxes' limit, so that no
// clamp rewrites a text and both sides make the same number of widget calls.
int ItemIdOf(int slot) {
    return (slot * 37 + 5) % kItemCount;
}
int AmountOf(int slot) {
    return (slot * 11 + 3) % 256;
}
int BoxValueOf(int character, std::size_t row) {
    const bool hitPoints = kCharacterValues[row].limit > 255;
    return hitPoints ? 1000 * character + static_cast<int>(row) : 40 * character + static_cast<int>(row);
}
constexpr std::uint16_t ExperienceOf(int character) {
    return static_cast<std::uint16_t>(1000 * character);
}
constexpr std::uint8_t AilmentsOf(int character) {
    return character % 2 == 0 ? 0x40 : 0; // the check box changes at every switch
}

CharacterRecord RecordOf(int character) {
    CharacterRecord record;
    for (std::size_t row = 0; row < kCharacterValues.size(); ++row)
        StoreRounded(record, kCharacterValues[row].field, BoxValueOf(character, row));
    record.ExpLow = ExperienceOf(character);
    record.Ailments = AilmentsOf(character);
    return record;
}

std::string WriteStateFile(const QTemporaryDir& folder) {
    std::string bytes(kHeadSize, '\0');
    for (int slot = 1; slot <= kInventorySlots; ++slot) {
        bytes[PlaceOf(Region::ItemIds).offset + static_cast<std::size_t>(slot - 1)] =
            static_cast<char>(ItemIdOf(slot));
        bytes[PlaceOf(Region::ItemAmounts).offset + static_cast<std::size_t>(slot - 1)] =
            static_cast<char>(AmountOf(slot));
    }
    for (int character = 1; character <= kCharacterCount; ++character) {
        const RecordBytes record = EncodeCharacterRecord(RecordOf(character));
        const std::size_t start = PlaceOf(Region::Characters).offset +
                                  kCharacterRecordSize * static_cast<std::size_t>(character - 1);
        for (std::size_t i = 0; i < record.size(); ++i)
            bytes[start + i] = static_cast<char>(record[i]);
    }
    const std::string path = folder.filePath(QStringLiteral("bench.st0")).toStdString();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The editor, shown, with the bench's state file loaded through its own Load command.
class LoadedEditor {
  public:
    explicit LoadedEditor(const QString& path) {
        window_.show();
        auto* poll = new QTimer(&window_);
        poll->setInterval(1);
        QObject::connect(poll, &QTimer::timeout, poll, [poll, path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || !dialog->isVisible())
                return;
            poll->deleteLater();
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, &QDialog::accept); // as the dialog's Open button does
        });
        poll->start();
        window_.findChild<QAction*>(QStringLiteral("mnuFileLoad"))->trigger();
        scroller_ = window_.findChild<QScrollBar*>(QStringLiteral("vsItem"));
        auto* strip = window_.findChild<QTabWidget*>(QStringLiteral("tbsOptions"));
        auto* items = window_.findChild<QComboBox*>(QStringLiteral("cboItem"));
        auto* amount = window_.findChild<QLineEdit*>(QStringLiteral("txtAmount"));
        if (scroller_ == nullptr || strip == nullptr || items == nullptr || amount == nullptr)
            Fail("the editor has no vsItem, tbsOptions, cboItem or txtAmount");
        // The window shows slot 1 as the bench's file holds it only once it has loaded that file.
        if (items->currentIndex() != ItemIdOf(1) || amount->text() != QString::number(AmountOf(1)))
            Fail("the editor did not load the bench's state file");
        tabs_ = strip->tabBar();
    }
    QScrollBar* scroller() const { return scroller_; }
    QTabBar* tabs() const { return tabs_; }

  private:
    frmEditor window_;
    QScrollBar* scroller_ = nullptr;
    QTabBar* tabs_ = nullptr;
};

// The items panel's widgets with nothing behind them but the calls that show a slot.
class BareSlotPanel {
  public:
    BareSlotPanel()
        : scroller_(new QScrollBar(Qt::Vertical, &panel_)), items_(new QComboBox(&panel_)),
          amount_(new QLineEdit(&panel_)), caption_(new QLabel(QStringLiteral("Item #01:"), &panel_)) {
        panel_.setFont(frmEditor::WindowFont());
        QStringList names;
        for (const char* name : ItemNameTable)
            names << QString::fromLatin1(name);
        items_->addItems(names);
        scroller_->setRange(1, kInventorySlots);
        caption_->adjustSize();
        QObject::connect(scroller_, &QScrollBar::valueChanged, &panel_, [this](int slot) {
            items_->setCurrentIndex(ItemIdOf(slot));
            amount_->setText(QString::number(AmountOf(slot)));
            caption_->setText(QStringLiteral("Item #%1").arg(slot));
        });
        panel_.show();
    }
    QScrollBar* scroller() const { return scroller_; }

  private:
    QWidget panel_;
    QScrollBar* scroller_;
    QComboBox* items_;
    QLineEdit* amount_;
    QLabel* caption_;
};

// The character page's widgets with nothing behind them but the calls that show a character. Its
// tabs are a tab widget's with empty pages, as the editor's are, so that both sides pay the
// toolkit's own page switch.
class BarePage {
  public:
    BarePage()
        : strip_(new QTabWidget(&panel_)), ailments_(new QCheckBox(QStringLiteral("No Ailments"), &panel_)) {
        panel_.setFont(frmEditor::WindowFont());
        for (int tab = 1; tab <= kTabs; ++tab)
            strip_->addTab(new QWidget(strip_), QStringLiteral("P.%1").arg(tab));
        for (QLineEdit*& box : boxes_)
            box = new QLineEdit(&panel_);
        QObject::connect(strip_, &QTabWidget::currentChanged, &panel_, [this](int index) {
            const int character = index + 1;
            for (std::size_t row = 0; row < kCharacterValues.size(); ++row)
                boxes_[row]->setText(QString::number(BoxValueOf(character, row)));
            boxes_[kCharacterValues.size()]->setText(QString::number(ExperienceOf(character)));
            ailments_->setChecked(AilmentsOf(character) == 0);
        });
        panel_.show();
    }
    QTabBar* tabs() const { return strip_->tabBar(); }

  private:
    QWidget panel_;
    QTabWidget* strip_;
    std::array<QLineEdit*, kPageTexts> boxes_{};
    QCheckBox* ailments_;
};

// QApplication keeps a reference to its argument count for its whole life.
int appArgc = 1;
char appName[] = "window_bench";
char* appArgv[] = {appName, nullptr};

// What the slot and page pairs work on, made once, outside their loops.
struct Shared {
    QApplication app{appArgc, appArgv};
    QTemporaryDir folder;
    LoadedEditor editor{QString::fromStdString(WriteStateFile(folder))};
    BareSlotPanel slotPanel;
    BarePage page;

    Shared() {
        // One step of each first: lazy set-up inside Qt belongs to neither side.
        for (QScrollBar* scroller : {editor.scroller(), slotPanel.scroller()}) {
            scroller->setValue(2);
            scroller->setValue(1);
        }
        for (QTabBar* tabs : {editor.tabs(), page.tabs()}) {
            tabs->setCurrentIndex(1);
            tabs->setCurrentIndex(0);
        }
    }
};
std::unique_ptr<Shared> shared;

void MakeShared(const benchmark::State&) {
    if (shared == nullptr)
        shared = std::make_unique<Shared>();
}

// The editor window's size as it shows: the bare window takes it. Measuring it starts the
// editor once, which also loads what the first start in a process loads for either side.
QSize EditorWindowSize() {
    static const QSize size = [] {
        QApplication app(appArgc, appArgv);
        frmEditor window;
        ShowCentredOnScreen(window);
        QCoreApplication::processEvents();
        return window.size();
    }();
    return size;
}

// The start-up pair builds its own application at every iteration, and only one can exist at a
// time.
void PrepareStarts(const benchmark::State&) {
    shared.reset();
    EditorWindowSize();
}

} // namespace

// Each function below is one benchmark's whole loop: bench/instructions.sh counts what runs
// inside it, so everything that is set up once lives outside.

void BM_SlotStepEditor(benchmark::State& state) {
    std::int64_t step = 0;
    for (auto _ : state)
        shared->editor.scroller()->setValue(SlotAt(++step));
}

void BM_SlotStepBare(benchmark::State& state) {
    std::int64_t step = 0;
    for (auto _ : state)
        shared->slotPanel.scroller()->setValue(SlotAt(++step));
}

void BM_PageFillEditor(benchmark::State& state) {
    int tab = 0;
    for (auto _ : state)
        shared->editor.tabs()->setCurrentIndex(++tab % kTabs);
}

void BM_PageFillBare(benchmark::State& state) {
    int tab = 0;
    for (auto _ : state)
        shared->page.tabs()->setCurrentIndex(++tab % kTabs);
}

// An application started, its window built, shown centred and painted, and all of it closed
// again. The libraries are loaded and the font files read before the first, so this is the
// share of a start that the program itself does; bench/startup.sh times whole processes.
void BM_StartUpEditor(benchmark::State& state) {
    for (auto _ : state) {
        QApplication app(appArgc, appArgv);
        frmEditor window;
        ShowCentredOnScreen(window);
        QCoreApplication::processEvents();
    }
}

void BM_StartUpBare(benchmark::State& state) {
    for (auto _ : state) {
        QApplication app(appArgc, appArgv);
        QMainWindow window;
        MakeBareWindow(window, EditorWindowSize());
        ShowCentredOnScreen(window);
        QCoreApplication::processEvents();
    }
}

} // namespace vexlorn::bench

int main(int argc, char* argv[]) {
    using namespace vexlorn::bench;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt's notes about the offscreen platform, printed at every start, would only fill the report.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    // With VEXLORN_BENCH_FIXED_ITERATIONS set, every benchmark runs a fixed count, once, so that
    // an instruction count divides exactly; otherwise Google Benchmark chooses as usual.
    const bool fixed = !qEnvironmentVariableIsEmpty("VEXLORN_BENCH_FIXED_ITERATIONS");
    struct Entry {
        const char* name;
        void (*function)(benchmark::State&);
        void (*setup)(const benchmark::State&);
        benchmark::IterationCount fixedIterations;
    };
    constexpr int kSteps = 62 * 20; // twenty sweeps up and down the slots
    constexpr int kSwitches = 400;
    constexpr int kStarts = 10;
    const std::array<Entry, 6> entries{{
        {"BM_StartUpEditor", BM_StartUpEditor, PrepareStarts, kStarts},
        {"BM_StartUpBare", BM_StartUpBare, PrepareStarts, kStarts},
        {"BM_SlotStepEditor", BM_SlotStepEditor, MakeShared, kSteps},
        {"BM_SlotStepBare", BM_SlotStepBare, MakeShared, kSteps},
        {"BM_PageFillEditor", BM_PageFillEditor, MakeShared, kSwitches},
        {"BM_PageFillBare", BM_PageFillBare, MakeShared, kSwitches},
    }};
    for (const Entry& entry : entries) {
        auto* benchmark = benchmark::RegisterBenchmark(entry.name, entry.function);
        benchmark->Unit(benchmark::kMicrosecond)->Setup(entry.setup);
        if (fixed)
            benchmark->Iterations(entry.fixedIterations);
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    shared.reset();
    return EXIT_SUCCESS;
}
