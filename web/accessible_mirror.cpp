// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/accessible_mirror.h"

#include <emscripten.h>

#include <QAccessible>
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRect>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

// The JavaScript below, which the formatter would break.
// clang-format off
// Brings #vexlorn-controls in line with `json`: {focus, controls: [node]}, each node {id, tag, role, name,
// value, selection: [start, end], description, checked, selected, disabled, readOnly, multiLine, min, max, now, rect: [x, y, width,
// height], children}. An element keeps its identity while its control lives, so that a screen reader hears
// a new value as a change of the control it is on, and a new focus as a move.
EM_JS(void, vexlorn_mirror_controls, (const char* json), {
    const layer = document.getElementById("vexlorn-controls");
    const canvas = document.getElementById("qtcanvas");
    if (!layer || !canvas) return;
    const tree = JSON.parse(UTF8ToString(json));
    const kept = new Set();
    const setAttribute = (element, name, value) => {
        if (value === undefined || value === null || value === "") {
            element.removeAttribute(name);
        } else if (element.getAttribute(name) !== String(value)) {
            element.setAttribute(name, String(value));
        }
    };
    const place = (node, parent, originX, originY) => {
        const id = "vexlorn-control-" + node.id;
        kept.add(id);
        let element = document.getElementById(id);
        if (!element || element.localName !== node.tag) {
            if (element) element.remove();
            element = document.createElement(node.tag);
            element.id = id;
            // Only the page's canvas takes the keyboard: the browser's Tab must not stop here.
            if (node.tag !== "div") element.tabIndex = -1;
        }
        if (node.tag === "div") setAttribute(element, "role", node.role);
        setAttribute(element, "aria-label", node.name);
        setAttribute(element, "aria-description", node.description);
        setAttribute(element, "aria-checked", node.checked);
        setAttribute(element, "aria-selected", node.selected);
        setAttribute(element, "aria-disabled", node.disabled ? "true" : "");
        setAttribute(element, "aria-valuemin", node.min);
        setAttribute(element, "aria-valuemax", node.max);
        setAttribute(element, "aria-valuenow", node.now);
        if (node.tag === "input" || node.tag === "textarea") {
            element.readOnly = !!node.readOnly;
            if (element.value !== node.value) element.value = node.value;
            // What is selected: a screen reader says that the whole value is, as Tab selects it.
            const [start, end] = node.selection || [0, 0];
            if (element.selectionStart !== start || element.selectionEnd !== end)
                element.setSelectionRange(start, end);
        } else if (node.tag === "select") {
            if (element.options.length !== 1 || element.options[0].text !== node.value)
                element.replaceChildren(new Option(node.value, "", true, true));
        }
        const [x, y, width, height] = node.rect;
        element.style.cssText = "left:" + (x - originX) + "px;top:" + (y - originY) + "px;width:" + width +
            "px;height:" + height + "px";
        if (parent.lastElementChild !== element || element.parentElement !== parent) parent.append(element);
        for (const child of node.children || []) place(child, element, x, y);
    };
    for (const node of tree.controls) place(node, layer, 0, 0);
    for (const element of Array.from(layer.querySelectorAll("[id^='vexlorn-control-']")))
        if (!kept.has(element.id)) element.remove();
    if (tree.focus) {
        canvas.setAttribute("aria-activedescendant", "vexlorn-control-" + tree.focus);
    } else {
        canvas.removeAttribute("aria-activedescendant");
    }
});
// clang-format on

namespace vexlorn {
namespace {

// The page's element for a control of each role that a player reaches: a native one where the browser
// reads its value best (a text box's text, a list's entry), else an element with the ARIA role.
struct Mirrored {
    const char* tag;
    const char* role;
    bool container; // its children are mirrored inside it
};

bool MirroredAs(QAccessible::Role role, Mirrored* mirrored) {
    switch (role) {
    case QAccessible::EditableText:
        *mirrored = {"input", "textbox", false};
        return true;
    case QAccessible::CheckBox:
        *mirrored = {"div", "checkbox", false};
        return true;
    case QAccessible::RadioButton:
        *mirrored = {"div", "radio", false};
        return true;
    case QAccessible::ComboBox:
        *mirrored = {"select", "combobox", false};
        return true;
    case QAccessible::ScrollBar:
        *mirrored = {"div", "scrollbar", false};
        return true;
    case QAccessible::Slider:
        *mirrored = {"div", "slider", false};
        return true;
    case QAccessible::SpinBox:
        *mirrored = {"div", "spinbutton", false};
        return true;
    case QAccessible::PushButton:
        *mirrored = {"div", "button", false};
        return true;
    case QAccessible::PageTab:
        *mirrored = {"div", "tab", false};
        return true;
    case QAccessible::MenuItem:
        *mirrored = {"div", "menuitem", false};
        return true;
    case QAccessible::ListItem:
        *mirrored = {"div", "option", false};
        return true;
    case QAccessible::PageTabList:
        *mirrored = {"div", "tablist", true};
        return true;
    case QAccessible::MenuBar:
        *mirrored = {"div", "menubar", true};
        return true;
    case QAccessible::PopupMenu:
        *mirrored = {"div", "menu", true};
        return true;
    case QAccessible::List:
        *mirrored = {"div", "listbox", true};
        return true;
    case QAccessible::Grouping:
        *mirrored = {"div", "group", true};
        return true;
    case QAccessible::Dialog:
        *mirrored = {"div", "dialog", true};
        return true;
    case QAccessible::AlertMessage:
        *mirrored = {"div", "alertdialog", true};
        return true;
    default:
        return false;
    }
}

QString IdOf(QAccessibleInterface* control) {
    return QString::number(QAccessible::uniqueId(control));
}

// The role, name, value and state of one control, as its accessible interface gives them to a desktop
// screen reader.
QJsonObject Describe(QAccessibleInterface* control, const Mirrored& as) {
    const QAccessible::State state = control->state();
    QJsonObject node{{"id", IdOf(control)},
                     {"tag", QString::fromLatin1(as.tag)},
                     {"role", QString::fromLatin1(as.role)},
                     {"name", control->text(QAccessible::Name)},
                     {"description", control->text(QAccessible::Description)}};
    if (state.multiLine && node["tag"] == QLatin1String("input"))
        node["tag"] = QStringLiteral("textarea");
    if (QAccessibleTextInterface* text = control->textInterface()) {
        node["value"] = text->text(0, text->characterCount());
        int start = text->cursorPosition();
        int end = start;
        if (text->selectionCount() > 0)
            text->selection(0, &start, &end);
        node["selection"] = QJsonArray{start, end};
    } else
        node["value"] = control->text(QAccessible::Value);
    if (QAccessibleValueInterface* value = control->valueInterface()) {
        node["min"] = value->minimumValue().toString();
        node["max"] = value->maximumValue().toString();
        node["now"] = value->currentValue().toString();
    }
    if (state.checkable)
        node["checked"] = state.checked ? QStringLiteral("true") : QStringLiteral("false");
    if (control->role() == QAccessible::PageTab) {
        // Qt 6.4 marks no tab as selected: the tab bar's current one is.
        QAccessibleInterface* bar = control->parent();
        const auto* tabs = qobject_cast<const QTabBar*>(bar != nullptr ? bar->object() : nullptr);
        const bool current = tabs != nullptr && bar->indexOfChild(control) == tabs->currentIndex();
        node["selected"] = current ? QStringLiteral("true") : QStringLiteral("false");
    }
    node["disabled"] = state.disabled;
    node["readOnly"] = state.readOnly;
    const QRect place = control->rect();
    node["rect"] = QJsonArray{place.x(), place.y(), place.width(), place.height()};
    return node;
}

// The mirrored controls under `parent`, in the order that it holds them; a control of a role that the page
// has no element for (a panel, the window's client area) lends its children to its parent.
void AppendChildren(QAccessibleInterface* parent, QJsonArray& into, int depth) {
    constexpr int kDeepest = 16;
    if (depth > kDeepest)
        return;
    for (int index = 0; index < parent->childCount(); ++index) {
        QAccessibleInterface* child = parent->child(index);
        if (child == nullptr || !child->isValid() || child->state().invisible)
            continue;
        Mirrored as{};
        if (!MirroredAs(child->role(), &as)) {
            AppendChildren(child, into, depth + 1);
            continue;
        }
        QJsonObject node = Describe(child, as);
        if (as.container) {
            QJsonArray children;
            AppendChildren(child, children, depth + 1);
            node["children"] = children;
        }
        into.append(node);
        // A menu item's menu, once open, follows it.
        if (child->role() == QAccessible::MenuItem)
            AppendChildren(child, into, depth + 1);
    }
}

bool Holds(const QJsonArray& nodes, const QString& id) {
    for (const QJsonValue& node : nodes) {
        if (node["id"] == id || Holds(node["children"].toArray(), id))
            return true;
    }
    return false;
}

// What a dialog says beyond its title: a message box's text, which its labels hold.
QString DialogText(QAccessibleInterface* dialog) {
    QStringList texts;
    for (int index = 0; index < dialog->childCount(); ++index) {
        QAccessibleInterface* child = dialog->child(index);
        if (child != nullptr && child->role() == QAccessible::StaticText && !child->state().invisible)
            texts.append(child->text(QAccessible::Name));
    }
    return texts.join(QLatin1Char(' '));
}

class Mirror {
  public:
    static Mirror& Instance() {
        static Mirror mirror;
        return mirror;
    }

    // The page is brought in line once the events of one turn of the event loop have come: a Load
    // changes every box.
    void changed(QAccessibleEvent* event) {
        switch (event->type()) {
        case QAccessible::Focus:
            if (QAccessibleInterface* focused = event->accessibleInterface())
                focus_ = QAccessible::uniqueId(focused);
            break;
        case QAccessible::ObjectShow:
        case QAccessible::ObjectHide:
        case QAccessible::ObjectDestroyed:
        case QAccessible::StateChanged:
        case QAccessible::NameChanged:
        case QAccessible::DescriptionChanged:
        case QAccessible::ValueChanged:
        case QAccessible::TextInserted:
        case QAccessible::TextRemoved:
        case QAccessible::TextUpdated:
        case QAccessible::TextSelectionChanged:
        case QAccessible::TextCaretMoved:
        case QAccessible::Selection:
        case QAccessible::SelectionAdd:
        case QAccessible::SelectionRemove:
        case QAccessible::MenuStart:
        case QAccessible::MenuEnd:
        case QAccessible::PopupMenuStart:
        case QAccessible::PopupMenuEnd:
        case QAccessible::LocationChanged:
            break;
        default:
            return;
        }
        if (pending_)
            return;
        pending_ = true;
        QTimer::singleShot(0, qApp, [this] {
            pending_ = false;
            mirror();
        });
    }

  private:
    // The control that has the keyboard: the last one that a focus event named while it is shown, else
    // the focused widget's.
    QAccessibleInterface* focused() const {
        QAccessibleInterface* control = focus_ != 0 ? QAccessible::accessibleInterface(focus_) : nullptr;
        if (control != nullptr && control->isValid() && !control->state().invisible)
            return control;
        QWidget* widget = QApplication::focusWidget();
        return widget != nullptr ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    }

    void mirror() {
        QAccessibleInterface* control = focused();
        // The window that holds the focus, and nothing behind it (a message box is modal); the active window
        // while no control has the focus.
        QAccessibleInterface* window = control;
        if (window == nullptr && QApplication::activeWindow() != nullptr)
            window = QAccessible::queryAccessibleInterface(QApplication::activeWindow());
        while (window != nullptr && window->parent() != nullptr &&
               window->parent()->role() != QAccessible::Application)
            window = window->parent();
        QJsonObject tree;
        QJsonArray controls;
        if (window != nullptr) {
            Mirrored as{};
            if (MirroredAs(window->role(), &as) && as.container) {
                QJsonObject dialog = Describe(window, as);
                if (dialog["description"].toString().isEmpty())
                    dialog["description"] = DialogText(window);
                QJsonArray children;
                AppendChildren(window, children, 0);
                dialog["children"] = children;
                controls.append(dialog);
            } else {
                AppendChildren(window, controls, 0);
            }
        }
        if (control != nullptr) {
            const QString id = IdOf(control);
            if (!Holds(controls, id)) {
                Mirrored own{"div", "group", false};
                MirroredAs(control->role(), &own);
                controls.append(Describe(control, own));
            }
            tree["focus"] = id;
        }
        tree["controls"] = controls;
        vexlorn_mirror_controls(QJsonDocument(tree).toJson(QJsonDocument::Compact).constData());
    }

    QAccessible::Id focus_ = 0;
    bool pending_ = false;
};

void MirrorEvent(QAccessibleEvent* event) {
    Mirror::Instance().changed(event);
}

} // namespace

void MirrorControlsIntoPage() {
    // The browser gives Qt no screen reader of its own to tell: the page's mirror listens in its place, and
    // switches on the accessibility that Qt's widgets tell only while someone listens (Qt 6.4 offers no
    // public call for that).
    QAccessible::installUpdateHandler(&MirrorEvent);
    if (QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility())
        accessibility->setActive(true);
}

} // namespace vexlorn
