// The font dialog as the user meets it: keys to its focus, Escape, a stored font the system does not
// have, sizes a caller limits and the parts a caller leaves out.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QStyle>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/fontdialog.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/windowcheck.h"

namespace platform {
namespace {

using testing::focused;
using testing::press;
using testing::script;
using testing::type;

struct Outcome {
  bool accepted = false;
  bool leftOpen = false;  // the dialog was still on the screen after the user's last key
};

// Opens the font dialog of the common dialogs; `play` is the user, with the dialog on the screen.
Outcome runFontDialog(FontDialog& d, const std::function<void(QWidget& dialog)>& play) {
  Outcome run;
  QTimer::singleShot(0, [&] {
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr) << "no font dialog came";
    testing::activate(dialog);
    play(*dialog);
    testing::processEvents();
    // Whatever is left of the dialog goes, so that the test ends either way.
    if (QWidget* left = QApplication::activeModalWidget()) {
      run.leftOpen = true;
      left->close();
    }
  });
  setDialogProvider(nullptr);
  setModalRunner(nullptr);
  run.accepted = chooseFont(d);
  setDialogProvider(&script());
  setModalRunner(&script());
  return run;
}

template <class W>
W* shown(QWidget& dialog, const char* name) {
  W* w = dialog.findChild<W*>(QLatin1String(name));
  return w && w->isVisibleTo(&dialog) ? w : nullptr;
}

FontDialog start(const QString& name, double size = 10) {
  FontDialog d;
  d.name = name;
  d.size = size;
  return d;
}

TEST(FontDialog, EscapeClosesTheWholeDialogAsCancel) {
  FontDialog d = start(QStringLiteral("DejaVu Sans"));
  const Outcome run = runFontDialog(d, [](QWidget&) { press(Qt::Key_Escape); });
  EXPECT_FALSE(run.accepted);
  EXPECT_FALSE(run.leftOpen);
  EXPECT_EQ(d.name, QStringLiteral("DejaVu Sans"));
}

TEST(FontDialog, EveryTextShowsWholeAndTheColourLabelMarksItsKey) {
  FontDialog d = start(QStringLiteral("DejaVu Sans"));
  QString found = QStringLiteral("<not looked at>");
  runFontDialog(d, [&](QWidget& dialog) {
    found = testing::describe(testing::cutTexts(&dialog));
    testing::keepPictures({&dialog});
    press(Qt::Key_Escape);
  });
  EXPECT_EQ(found, QString());
}

TEST(FontDialog, TabGoesThroughTheBoxesTheEffectsAndTheButtonsInReadingOrder) {
  FontDialog d = start(QStringLiteral("DejaVu Sans"));
  QStringList order;
  runFontDialog(d, [&](QWidget&) {
    for (int i = 0; i < 10; ++i) {
      QWidget* w = focused();
      auto* button = qobject_cast<QAbstractButton*>(w);
      order << (!w ? QStringLiteral("(none)") : button ? button->text() : w->objectName());
      press(Qt::Key_Tab);
    }
    press(Qt::Key_Escape);
  });
  // The lists under the boxes take the focus only by a click: the boxes' arrows move through them.
  EXPECT_EQ(order, (QStringList{"fontName", "fontStyles", "fontSize", "Stri&keout", "&Underline", "colorCombo", "OK",
                                "Cancel", "fontName", "fontStyles"}));
}

TEST(FontDialog, AStoredFontTheSystemLacksComesBackUnchangedAndShowsAsItIsDrawn) {
  for (const char* stored : {"Arial", "Sans Serif", "MS Sans Serif"}) {
    SCOPED_TRACE(stored);
    FontDialog d = start(QLatin1String(stored));
    QString listed;
    const Outcome run = runFontDialog(d, [&](QWidget& dialog) {
      if (auto* names = shown<QListWidget>(dialog, "fontNames"))
        if (names->currentItem()) listed = names->currentItem()->text();
      press(Qt::Key_Return);
    });
    EXPECT_TRUE(run.accepted);
    EXPECT_EQ(d.name, QLatin1String(stored));
    // The list shows the name itself when the system lists it, else the font the system draws for it;
    // never a fixed-width one.
    const QString drawn = QFontInfo(QFont(QLatin1String(stored))).family();
    EXPECT_TRUE(listed.compare(QLatin1String(stored), Qt::CaseInsensitive) == 0 || listed == drawn)
        << listed.toStdString() << " for " << drawn.toStdString();
    EXPECT_FALSE(QFontDatabase::isFixedPitch(listed)) << listed.toStdString();
  }
}

TEST(FontDialog, TypingANameFindsItInTheListAndTheArrowsMoveThrough) {
  FontDialog d = start(QStringLiteral("DejaVu Sans"));
  runFontDialog(d, [](QWidget&) {
    // The name box has the focus, its text selected: typing replaces it.
    type(QStringLiteral("Liberation Se"));
    press(Qt::Key_Return);
  });
  EXPECT_EQ(d.name, QStringLiteral("Liberation Serif"));
  d = start(QStringLiteral("DejaVu Sans"));
  runFontDialog(d, [](QWidget& dialog) {
    type(QStringLiteral("Liberation Mo"));
    auto* names = shown<QListWidget>(dialog, "fontNames");
    ASSERT_NE(names, nullptr);
    ASSERT_NE(names->currentItem(), nullptr);
    EXPECT_EQ(names->currentItem()->text(), QStringLiteral("Liberation Mono"));
    press(Qt::Key_Down);
    EXPECT_EQ(names->currentItem()->text(), QStringLiteral("Liberation Sans"));
    press(Qt::Key_Return);
  });
  EXPECT_EQ(d.name, QStringLiteral("Liberation Sans"));
}

TEST(FontDialog, TheSizesALimitAllowsAreTheOnlyOnesOfferedOrTaken) {
  FontDialog d = start(QStringLiteral("DejaVu Sans"), 16);
  d.maxSize = 14;
  QStringList offered;
  QString startSize;
  const Outcome run = runFontDialog(d, [&](QWidget& dialog) {
    auto* sizes = shown<QListWidget>(dialog, "fontSizes");
    ASSERT_NE(sizes, nullptr);
    for (int i = 0; i < sizes->count(); ++i) offered << sizes->item(i)->text();
    // The size box follows the name box in the focus chain.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    startSize = dialog.findChild<QLineEdit*>(QStringLiteral("fontSize"))->text();
    script().answer(QStringLiteral("Size must be between 1 and 14 points."));
    type(QStringLiteral("20"));
    press(Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(focused()->objectName(), QStringLiteral("fontSize"));
    type(QStringLiteral("12"));
    press(Qt::Key_Return);
  });
  EXPECT_TRUE(run.accepted);
  EXPECT_FALSE(run.leftOpen);
  EXPECT_EQ(offered, (QStringList{"8", "9", "10", "11", "12", "14"}));
  EXPECT_EQ(startSize, QStringLiteral("14"));  // the stored 16 is more than the caller allows
  EXPECT_EQ(d.size, 12);
}

TEST(FontDialog, OfferedSizesKeepToTheirRange) {
  struct Case {
    int min, max;
    QList<int> sizes;
  };
  const Case cases[] = {
      {0, 0, {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}},
      {8, 14, {8, 9, 10, 11, 12, 14}},
      {10, 13, {10, 11, 12, 13}},
      {13, 13, {13}},
      {50, 0, {50, 72}},
      {100, 0, {100}},
  };
  for (const Case& c : cases) EXPECT_EQ(FontChooser::offeredSizes(c.min, c.max), c.sizes) << c.min << "-" << c.max;
}

TEST(FontDialog, WhatACallerLeavesOutIsNotShownAndComesBackAsGiven) {
  FontDialog d = start(QStringLiteral("DejaVu Sans"), 12);
  d.styles = false;
  d.effects = false;
  d.bold = true;
  d.underline = true;
  d.color = Qt::red;
  bool styleShown = true, effectsShown = true;
  int gap = -1, spacing = 0;
  const Outcome run = runFontDialog(d, [&](QWidget& dialog) {
    styleShown = shown<QListWidget>(dialog, "fontStyles") != nullptr;
    // The style's column leaves no gap: the size follows the names.
    if (auto* names = shown<QListWidget>(dialog, "fontNames"))
      if (auto* size = shown<QLineEdit>(dialog, "fontSize")) gap = size->x() - names->geometry().right() - 1;
    spacing = dialog.style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing);
    effectsShown = false;
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>()) effectsShown |= box->isVisibleTo(&dialog);
    press(Qt::Key_Return);
  });
  EXPECT_TRUE(run.accepted);
  EXPECT_FALSE(styleShown);
  EXPECT_FALSE(effectsShown);
  EXPECT_GE(gap, 0);
  EXPECT_LE(gap, 2 * std::max(spacing, 6));
  EXPECT_TRUE(d.bold);
  EXPECT_FALSE(d.italic);
  EXPECT_TRUE(d.underline);
  EXPECT_EQ(d.color, QColor(Qt::red));

  // Offered, they are the user's to change: Tab reaches the style list, then the effects.
  FontDialog all = start(QStringLiteral("DejaVu Sans"), 12);
  runFontDialog(all, [](QWidget&) {
    press(Qt::Key_Tab);   // the style list
    press(Qt::Key_Down);  // Italic
    press(Qt::Key_Down);  // Bold
    press(Qt::Key_Tab);   // the size box
    press(Qt::Key_Tab);   // Strikeout
    press(Qt::Key_Space);
    press(Qt::Key_Return);
  });
  EXPECT_TRUE(all.bold);
  EXPECT_FALSE(all.italic);
  EXPECT_TRUE(all.strikeout);
}

// A caller that takes the colour and keeps no strike-out or underline offers the colour alone: Tab goes
// from the size to the colour, and the lines come back as the caller gave them.
TEST(FontDialog, TheColourAloneIsOfferedWhereTheCallerKeepsNoLines) {
  FontDialog d = start(QStringLiteral("DejaVu Sans"), 12);
  d.colorOnly = true;
  d.underline = true;
  d.color = Qt::red;
  QStringList boxesShown;
  QString colourShown, focusAfterSize;
  const Outcome run = runFontDialog(d, [&](QWidget& dialog) {
    for (QCheckBox* box : dialog.findChildren<QCheckBox*>())
      if (box->isVisibleTo(&dialog)) boxesShown << box->text();
    if (auto* colours = shown<QComboBox>(dialog, "colorCombo")) colourShown = colours->currentText();
    press(Qt::Key_Tab);  // the style list
    press(Qt::Key_Tab);  // the size box
    press(Qt::Key_Tab);
    if (QWidget* w = focused()) focusAfterSize = w->objectName();
    press(Qt::Key_Down);  // the colour after red
    press(Qt::Key_Return);
  });
  EXPECT_TRUE(run.accepted);
  EXPECT_EQ(boxesShown, QStringList());
  EXPECT_EQ(colourShown, QStringLiteral("Red"));
  EXPECT_EQ(focusAfterSize, QStringLiteral("colorCombo"));
  EXPECT_EQ(d.color, QColor(0x00, 0xFF, 0x00));
  EXPECT_TRUE(d.underline);
  EXPECT_FALSE(d.strikeout);
}

}  // namespace
}  // namespace platform
