// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/phone_layout.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QScroller>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <cstring>
#include <vector>

#include "app/show_centred.h"
#include "editor/editor_layout.h"

namespace vexlorn {
namespace {

constexpr int kTarget = 44; // CSS px: the least height of what a finger taps
constexpr int kGap = 6;
constexpr int kMargin = 8;
constexpr int kFontPixels = 16; // the phone's own text size; the window's 8.25 points are too small to read
// A check box answers a tap on its box and caption, so its box is a whole target high.
const char* const kPhoneStyle = "QTabBar::tab { min-height: 44px; min-width: 56px; }"
                                "QCheckBox::indicator { width: 44px; height: 44px; }"
                                "QScrollBar:vertical { width: 44px; }";

// One line of the column: a label with the controls that follow it on its line in the window, a check box
// of its own, or a rule between the groups.
struct Row {
    QWidget* label = nullptr;
    std::vector<QWidget*> controls;
    bool rule = false;
};

// The rows of a container, in the order in which the window shows them: line by line, left to right.
std::vector<Row> RowsOf(const char* container, const QWidget& client) {
    std::vector<const ControlPlace*> places;
    for (const ControlPlace& place : EditorLayout()) {
        if (std::strcmp(place.container, container) == 0)
            places.push_back(&place);
    }
    std::stable_sort(places.begin(), places.end(), [](const ControlPlace* a, const ControlPlace* b) {
        return a->top != b->top ? a->top < b->top : a->left < b->left;
    });
    std::vector<Row> rows;
    int rowTop = -1;
    for (const ControlPlace* place : places) {
        QWidget* control = client.findChild<QWidget*>(ObjectNameOf(*place));
        if (control == nullptr)
            continue;
        switch (place->kind) {
        case ControlKind::Label:
            rows.push_back({control, {}, false});
            break;
        case ControlKind::Rule:
            rows.push_back({nullptr, {}, true});
            break;
        case ControlKind::CheckBox:
            rows.push_back({nullptr, {control}, false});
            break;
        default:
            // A box follows its label on the label's line.
            if (rows.empty() || rows.back().label == nullptr || place->top != rowTop)
                rows.push_back({});
            rows.back().controls.push_back(control);
            break;
        }
        rowTop = place->top;
        if (place->kind == ControlKind::Rule)
            rows.back().controls.push_back(control);
    }
    return rows;
}

// Lays the rows out across `width`, from `top`; returns the height that they take.
int PlaceRows(const std::vector<Row>& rows, int top, int width) {
    const int labelWidth = width * 2 / 5;
    int y = top;
    for (const Row& row : rows) {
        if (row.rule) {
            for (QWidget* rule : row.controls)
                rule->setGeometry(0, y, width, 1);
            y += 1 + kGap;
            continue;
        }
        const bool scroller = std::any_of(row.controls.begin(), row.controls.end(), [](QWidget* control) {
            return qobject_cast<QScrollBar*>(control) != nullptr;
        });
        // The slot scroller's two arrows are each a target of their own.
        const int height = scroller ? 2 * kTarget : kTarget;
        int x = 0;
        if (row.label != nullptr) {
            row.label->setGeometry(0, y, labelWidth, kTarget);
            x = labelWidth;
        }
        const int fixed = scroller ? kTarget + kGap : 0;
        const int shared = static_cast<int>(row.controls.size()) - (scroller ? 1 : 0);
        const int each = shared > 0 ? (width - x - fixed - kGap * (shared - 1)) / shared : 0;
        for (QWidget* control : row.controls) {
            if (qobject_cast<QScrollBar*>(control) != nullptr) {
                control->setGeometry(width - kTarget, y, kTarget, height);
                continue;
            }
            control->setGeometry(x, y, each, kTarget);
            x += each + kGap;
        }
        y += height + kGap;
    }
    return y - top;
}

class ScreenLayout : public QObject {
  public:
    explicit ScreenLayout(QMainWindow& window) : QObject(&window), window_(window) {
        client_ = window.centralWidget();
        for (QWidget* control : client_->findChildren<QWidget*>())
            windowPlaces_.insert(control, control->geometry());
        clientSize_ = client_->size();
        addCommandButtons();
    }

    void arrange() {
        const QScreen* screen = window_.screen();
        if (screen == nullptr)
            return;
        const QPointer<QWidget> focused = QApplication::focusWidget();
        const bool narrow = screen->geometry().width() < clientSize_.width() + 2 * kMargin;
        if (narrow)
            showColumn(screen->geometry());
        else
            showWindow();
        keepActive();
        // The keyboard stays where it was; on a button that the window has not, it goes where a Load leaves
        // it: the characters.
        if (focused != nullptr && focused->isVisible()) {
            focused->setFocus();
        } else if (auto* tabs = client_->findChild<QTabWidget*>(QStringLiteral("tbsOptions"))) {
            tabs->tabBar()->setFocus();
        }
        // The controls moved: what screen readers find where follows.
        QAccessibleEvent moved(&window_, QAccessible::LocationChanged);
        QAccessible::updateAccessibility(&moved);
    }

  private:
    // Load and Save as buttons over the column, where a phone shows no menu to open.
    void addCommandButtons() {
        for (const char* name : {"mnuFileLoad", "mnuFileSave"}) {
            QAction* action = window_.findChild<QAction*>(QString::fromLatin1(name));
            if (action == nullptr)
                continue;
            auto* button = new QPushButton(action->text(), client_);
            button->setObjectName(
                QString::fromLatin1(name).replace(QLatin1String("mnu"), QLatin1String("cmd")));
            button->setEnabled(action->isEnabled());
            button->hide();
            connect(button, &QPushButton::clicked, action, &QAction::trigger);
            connect(action, &QAction::changed, button,
                    [button, action] { button->setEnabled(action->isEnabled()); });
            buttons_.push_back(button);
        }
    }

    void showColumn(const QRect& screen) {
        if (scroll_ == nullptr) {
            window_.layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
            window_.takeCentralWidget();
            scroll_ = new QScrollArea;
            scroll_->setFrameShape(QFrame::NoFrame);
            scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll_->setWidget(client_);
            // A finger drags the column up and down.
            QScroller::grabGesture(scroll_->viewport(), QScroller::TouchGesture);
            connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
                QAccessibleEvent moved(&window_, QAccessible::LocationChanged);
                QAccessible::updateAccessibility(&moved);
            });
            window_.setCentralWidget(scroll_);
            QFont font = window_.font();
            font.setPixelSize(kFontPixels);
            client_->setFont(font);
            client_->setStyleSheet(QString::fromLatin1(kPhoneStyle));
            window_.setMinimumSize(0, 0);
            window_.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
        // The column beside the scroll bar, which stays: the column is always taller than a phone's screen.
        const int width = screen.width() - scroll_->verticalScrollBar()->sizeHint().width();
        const int inner = width - 2 * kMargin;
        int y = kMargin;
        int x = kMargin;
        const int buttonWidth = (inner - kGap) / 2;
        for (QPushButton* button : buttons_) {
            button->setGeometry(x, y, buttonWidth, kTarget);
            button->show();
            x += buttonWidth + kGap;
        }
        y += kTarget + kMargin;
        y += placeStrip("tbsOptions", "picOptions", "picOptions", y, inner) + kMargin;
        y += placeStrip("TabStrip1", "Picture1", "Frame1", y, inner) + kMargin;
        client_->setFixedSize(width, y);
        // The window's title bar stays, over the column: the page's window has no other frame.
        const int titleBar = window_.frameGeometry().height() - window_.geometry().height();
        window_.setGeometry(screen.adjusted(0, titleBar, 0, 0));
        window_.setVisible(true);
    }

    // A tab strip with its panel under its tabs; returns the height that it takes.
    int placeStrip(const char* strip, const char* panel, const char* container, int top, int width) {
        auto* tabs = client_->findChild<QTabWidget*>(QString::fromLatin1(strip));
        QWidget* area = client_->findChild<QWidget*>(QString::fromLatin1(panel));
        QWidget* inside = client_->findChild<QWidget*>(QString::fromLatin1(container));
        if (tabs == nullptr || area == nullptr || inside == nullptr)
            return 0;
        const int tabHeight = tabs->tabBar()->sizeHint().height();
        const int areaWidth = width - 2 * kGap;
        // A frame's title stands over its rows.
        const int titled = inside != area ? inside->fontMetrics().height() + kGap : 0;
        const int rowsHeight = PlaceRows(RowsOf(container, *client_), titled + kGap, areaWidth - 2 * kGap);
        const int areaHeight = titled + rowsHeight + 2 * kGap;
        if (inside != area)
            inside->setGeometry(0, 0, areaWidth, areaHeight);
        area->setGeometry(kMargin + kGap, top + tabHeight + kGap, areaWidth, areaHeight);
        if (inside == area) {
            // The rows start at the panel's own edge.
            for (QWidget* child : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                child->move(child->x() + kGap, child->y());
        }
        const int height = tabHeight + areaHeight + 2 * kGap;
        tabs->setGeometry(kMargin, top, width, height);
        return height;
    }

    void showWindow() {
        if (scroll_ != nullptr) {
            // The window takes the controls straight back, which are never without a window in between (a
            // widget without one would be a window of its own, and take the keyboard with it); the scroll
            // area goes once they are out.
            window_.setCentralWidget(client_);
            client_
                ->show(); // at once, not once the event loop comes round: the window takes its size from it
            scroll_ = nullptr;
            client_->setFont(window_.font());
            client_->setStyleSheet(QString());
            const bool onButton = std::any_of(buttons_.begin(), buttons_.end(),
                                              [](const QPushButton* button) { return button->hasFocus(); });
            for (QPushButton* button : buttons_)
                button->hide();
            // The keyboard, on a button that the window has not, goes where a Load leaves it: the characters.
            if (auto* tabs = client_->findChild<QTabWidget*>(QStringLiteral("tbsOptions"));
                tabs != nullptr && onButton)
                tabs->tabBar()->setFocus();
            for (auto place = windowPlaces_.cbegin(); place != windowPlaces_.cend(); ++place)
                place.key()->setGeometry(place.value());
            client_->setFixedSize(clientSize_);
            window_.layout()->setSizeConstraint(QLayout::SetFixedSize);
            window_.layout()->activate();
        }
        ShowCentredOnScreen(window_);
    }

    // The keyboard stays in the page's window, which a screen reader follows.
    void keepActive() {
        if (QApplication::activeWindow() == nullptr)
            window_.activateWindow();
    }

    QMainWindow& window_;
    QWidget* client_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QHash<QWidget*, QRect> windowPlaces_;
    QSize clientSize_;
    std::vector<QPushButton*> buttons_;
};

} // namespace

void ShowForScreenWidth(QMainWindow& window) {
    auto* layout = new ScreenLayout(window);
    layout->arrange();
    if (QScreen* screen = window.screen())
        QObject::connect(screen, &QScreen::geometryChanged, layout, [layout] { layout->arrange(); });
}

} // namespace vexlorn
