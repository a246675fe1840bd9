#pragma once
// A started tessaly with helpers to drive its tag dialogs as a user does: show one, fill its boxes,
// pick list entries, click its buttons, and read what it wrote into the active editor.

#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include "TessalyFixture.h"
#include "dialogs/Choosers.h"
#include "dialogs/TagDialogs.h"
#include "editor/Globals.h"
#include "editor/ToolForms.h"

namespace tessaly::testing {

class TessalyDialogTest : public TessalyTest {
 protected:
  void SetUp() override {
    start();
    UseLowercaseTags = false;
  }

  // Shows the tag dialog of that name; it becomes the dialog the helpers below work on.
  QWidget* show(const char* name) {
    showTagDialog(QLatin1String(name));
    dialog = findToolForm(QLatin1String(name));
    EXPECT_NE(dialog, nullptr) << name;
    return dialog;
  }
  static bool isLoaded(const char* name) { return findToolForm(QLatin1String(name)) != nullptr; }

  template <class W>
  W* control(const char* name) const {
    W* w = dialog ? dialog->findChild<W*>(QLatin1String(name)) : nullptr;
    EXPECT_NE(w, nullptr) << name;
    return w;
  }
  void click(const char* button) const {
    if (auto* b = control<QAbstractButton>(button)) {
      EXPECT_TRUE(b->isEnabled()) << button;
      b->click();
    }
  }
  using TessalyTest::type;
  void type(const char* box, const QString& text) const {
    if (auto* e = control<QLineEdit>(box)) e->setText(text);
  }
  QString text(const char* name) const {
    if (QLineEdit* e = dialog->findChild<QLineEdit*>(QLatin1String(name))) return e->text();
    if (QComboBox* c = dialog->findChild<QComboBox*>(QLatin1String(name))) return c->currentText();
    if (QLabel* l = control<QLabel>(name)) return l->text();
    return {};
  }
  // Picks an entry of a list as the user does (the list's Click runs).
  void pick(const char* list, const QString& entry) const {
    if (auto* c = control<QComboBox>(list)) {
      const int index = c->findText(entry);
      ASSERT_GE(index, 0) << list << " has no " << entry.toStdString();
      c->setCurrentIndex(index);
    }
  }
  QStringList entries(const char* list) const {
    QStringList out;
    if (auto* c = control<QComboBox>(list))
      for (int i = 0; i < c->count(); ++i) out << c->itemText(i);
    return out;
  }
  bool enabled(const char* name) const {
    auto* w = control<QWidget>(name);
    return w && w->isEnabled();
  }

  // What a writing button did to the selected "word" of "a word b": the text that now stands between
  // "a " and " b".
  QString writtenOverWord() const {
    const QString all = editor()->Text();
    if (!all.startsWith(QLatin1String("a ")) || !all.endsWith(QLatin1String(" b"))) return QStringLiteral("<moved: ") + all + QLatin1Char('>');
    return all.mid(2, all.size() - 4);
  }
  void selectWord() const { setTextAndSelect(QStringLiteral("a word b"), 2, 4); }

  // A picture file of that size in the scratch folder (PNG content whatever the name says).
  static QString pictureFile(const QString& name, int width, int height) {
    const QString path = QDir(folders().scratch).filePath(name);
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::red);
    EXPECT_TRUE(image.save(path, "PNG"));
    return path;
  }

  QWidget* dialog = nullptr;
};

}  // namespace tessaly::testing
