#pragma once
// Helpers of the arvolt32 tests: the shipped data files copied into the test's program folder, and the
// program started as main() starts it, with its frame shown on the headless screen.

#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QWidget>
#include <memory>

#include "app/Av2_edit.h"
#include "app/Av2_main.h"
#include "platform/app.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"
#include "platform/tledit.h"

namespace arvolt32::testing {

inline QString dataFile(const QString& name) { return QStringLiteral(ARVOLT32_DATA_DIR "/") + name; }

// Copies a shipped data file ("arvolt.dat", "arvohelp.hlp") beside the program.
inline QString installDataFile(const QString& name) {
  const QString target = platform::besideProgram(name);
  QFile::remove(target);
  QFile::copy(dataFile(name), target);
  QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
  return target;
}

// The program's start with the shipped palette beside it.
inline std::unique_ptr<TFrameForm> startArvolt(const QStringList& arguments = {}) {
  installDataFile(QStringLiteral("arvolt.dat"));
  auto frame = StartProgram(arguments);
  platform::testing::processEvents();
  return frame;
}

// Selects from (sl, sp) to (el, ep) in an editor window (lines from 1, positions from 0).
inline void select(TEditForm* e, int sl, int sp, int el, int ep) {
  platform::TLEdit* l = e->LEdit();
  l->StartLine = sl;
  l->StartPos = sp;
  l->EndLine = el;
  l->EndPos = ep;
  l->ApplySelection();
}

// Clicks a control where the user would (its middle, or `at`), as the mouse does: the click gives the
// focus as the control's focus policy says.
inline void clickOn(QWidget* control, QPoint at = {}) {
  QTest::mouseClick(control, Qt::LeftButton, Qt::NoModifier, at.isNull() ? control->rect().center() : at);
}

// A test with the program started; its documents are dropped unsaved at the end.
class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override { frame = startArvolt(); }
  void TearDown() override {
    for (TEditForm* e : frame->Editors()) e->LEdit()->setModified(false);
    frame.reset();
  }
  std::unique_ptr<TFrameForm> frame;
};

}  // namespace arvolt32::testing
