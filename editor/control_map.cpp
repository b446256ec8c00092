// SPDX-License-Identifier: GPL-3.0-or-later
#include "editor/control_map.h"

namespace vexlorn {

void ControlMap::Add(QWidget* control) {
    Add(control->objectName(), control);
}

void ControlMap::Add(const QString& name, QWidget* control) {
    if (controls_.contains(name))
        qFatal("two controls are named \"%s\"", qPrintable(name));
    controls_.insert(name, control);
}

QWidget* ControlMap::Find(const QString& name) const {
    QWidget* control = controls_.value(name);
    if (control == nullptr)
        qFatal("the editor window has no control named \"%s\"", qPrintable(name));
    return control;
}

} // namespace vexlorn
