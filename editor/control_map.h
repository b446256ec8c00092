// SPDX-License-Identifier: GPL-3.0-or-later
// The window's controls by object name, filled as the layout table makes them. A name that is
// not there, or a control of another kind, stops the program with the name in every build:
// a misspelt row must never become a null pointer.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

namespace vexlorn {

class ControlMap {
  public:
    void Add(QWidget* control); // under its object name
    void Add(const QString& name, QWidget* control);
    QWidget* Find(const QString& name) const;

    template <typename Control> Control* Get(const char* name) const {
        auto* control = qobject_cast<Control*>(Find(QString::fromLatin1(name)));
        if (control == nullptr)
            qFatal("the control \"%s\" is not a %s", name, Control::staticMetaObject.className());
        return control;
    }

  private:
    QHash<QString, QWidget*> controls_;
};

} // namespace vexlorn
