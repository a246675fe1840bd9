#pragma once
// Helpers of the tests of the tag property dialogs: answering a dialog the way a user does (filling
// its boxes, then pressing its default button), and running an entry on an attribute text.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <functional>

#include "app/TagTables.h"
#include "platform/controls/filelists.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/wait.h"

namespace arvolt32::testing {

using DialogEdit = std::function<void(QDialog&)>;

// Enter, as the user presses it wherever the focus is: the dialog's default button takes it (a box that
// keeps Enter for itself fails the test).
inline void pressDefault(QDialog& d) {
  QPushButton* ok = nullptr;
  for (QPushButton* b : d.findChildren<QPushButton*>())
    if (b->isDefault()) ok = b;
  if (!ok) {
    ADD_FAILURE() << "no default button in " << d.objectName().toStdString();
    d.reject();
    return;
  }
  platform::testing::activate(&d);
  QWidget* focus = platform::testing::focused();
  bool clicked = false;
  const auto connection = QObject::connect(ok, &QPushButton::clicked, [&clicked] { clicked = true; });
  platform::testing::press(Qt::Key_Return);
  QObject::disconnect(connection);
  if (!clicked) {
    ADD_FAILURE() << "Enter in " << (focus ? focus->objectName().toStdString() : std::string("nothing"))
                  << " did not press the default button of " << d.objectName().toStdString();
    if (d.isVisible()) d.reject();
  }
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

// The dialog made the active window, as the user sees it: the widget that gets the keys.
inline QWidget* keyTarget(QDialog& d) {
  d.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&d, platform::testing::kPatienceMs)) << d.objectName().toStdString();
  return QApplication::focusWidget();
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
// No change: checks what a control shows (a box's text, a list's text, a spin box's number).
inline DialogEdit shows(const char* name, const QString& text) {
  return [=](QDialog& d) {
    QWidget* w = control<QWidget>(d, name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) EXPECT_EQ(e->text(), text) << name;
    else if (auto* c = qobject_cast<QComboBox*>(w)) EXPECT_EQ(c->currentText(), text) << name;
    else if (auto* s = qobject_cast<QSpinBox*>(w)) EXPECT_EQ(QString::number(s->value()), text) << name;
    else ADD_FAILURE() << name << " shows no text";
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

// Plays the picker: goes to `folder`, shows every file, and chooses `file` (none: OK stays disabled).
inline void pickImage(QDialog& d, const QString& folder, const QString& file, bool previewOff = false) {
  auto& form = static_cast<QDialog&>(d);
  auto* ok = control<QPushButton>(form, "Button1");
  EXPECT_FALSE(ok->isEnabled());  // until a file is chosen
  control<platform::TDirectoryListBox>(form, "DirectoryListBox1")->setDirectory(folder);
  control<platform::TFilterComboBox>(form, "FilterComboBox1")->setCurrentIndex(2);  // all images
  if (previewOff) control<QCheckBox>(form, "PreviewCB")->click();
  auto* files = control<platform::TFileListBox>(form, "FileListBox1");
  const auto found = files->findItems(file, Qt::MatchExactly);
  ASSERT_EQ(found.size(), 1) << file.toStdString();
  files->setCurrentItem(found[0]);
  EXPECT_TRUE(ok->isEnabled());
  ok->click();
}

}  // namespace arvolt32::testing
