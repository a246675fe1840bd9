#pragma once
// Helpers of the tests of the tag property dialogs: answering a dialog the way a user does (filling
// its boxes, then pressing its default button), and running an entry on an attribute text.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <functional>

#include "app/TagTables.h"
#include "platform/testing/script.h"

namespace arvolt32::testing {

using DialogEdit = std::function<void(QDialog&)>;

inline void pressDefault(QDialog& d) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->isDefault()) {
      b->click();
      return;
    }
  ADD_FAILURE() << "no default button in " << d.objectName().toStdString();
  d.reject();
}

inline void pressCancel(QDialog& d) {
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->text() == QLatin1String("&Cancel")) {
      b->click();
      return;
    }
  ADD_FAILURE() << "no Cancel button in " << d.objectName().toStdString();
  d.reject();
}

template <class W>
W* control(QDialog& d, const char* name) {
  W* w = d.findChild<W*>(QLatin1String(name));
  if (!w) ADD_FAILURE() << "no control " << name << " in " << d.objectName().toStdString();
  return w;
}

// Small edits a test makes in a dialog.
inline DialogEdit type(const char* box, const QString& text) {
  return [=](QDialog& d) {
    if (auto* e = control<QLineEdit>(d, box)) e->setText(text);
  };
}
inline DialogEdit spin(const char* box, int value) {
  return [=](QDialog& d) {
    if (auto* s = control<QSpinBox>(d, box)) s->setValue(value);
  };
}
inline DialogEdit tick(const char* box, bool on) {
  return [=](QDialog& d) {
    if (auto* c = control<QCheckBox>(d, box)) c->setChecked(on);
  };
}
inline DialogEdit pick(const char* list, int index) {
  return [=](QDialog& d) {
    if (auto* c = control<QComboBox>(d, list)) c->setCurrentIndex(index);
  };
}
inline DialogEdit both(DialogEdit a, DialogEdit b) {
  return [=](QDialog& d) {
    a(d);
    b(d);
  };
}

// Expects the dialog `name` next: `edit` plays the user, then OK.
inline void answerOk(const QString& name, DialogEdit edit = {}) {
  platform::testing::script().modal(name, [edit](QDialog& d) {
    if (edit) edit(d);
    pressDefault(d);
  });
}

}  // namespace arvolt32::testing
