// Windows are kept where the user can reach them.

#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QStyle>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

#include "platform/windows/screenfit.h"
#include "testing/keys.h"
#include "testing/script.h"
#include "testing/wait.h"
#include "testing/windowcheck.h"

namespace platform {
namespace {

TEST(ScreenFit, ARectangleIsMovedInAndMadeSmallerOnlyWhereItMustBe) {
  const QRect area(0, 0, 1024, 768);
  struct Case {
    const char* name;
    QRect rect, fitted;
  };
  const Case cases[] = {
      {"inside stays", {100, 50, 400, 300}, {100, 50, 400, 300}},
      {"filling it stays", {0, 0, 1024, 768}, {0, 0, 1024, 768}},
      {"off the right and bottom edges", {900, 700, 400, 300}, {624, 468, 400, 300}},
      {"above and left of it", {-50, -3000, 400, 300}, {0, 0, 400, 300}},
      {"wider and higher than it", {300, 200, 2000, 1500}, {0, 0, 1024, 768}},
      {"wider only", {300, 200, 2000, 300}, {0, 200, 1024, 300}},
  };
  for (const Case& c : cases) EXPECT_EQ(fitInto(c.rect, area), c.fitted) << c.name;
  // An area that does not begin at the origin (a second screen, a panel on the left).
  EXPECT_EQ(fitInto({0, 0, 100, 100}, {1024, 30, 800, 600}), QRect(1024, 30, 100, 100));
}

TEST(ScreenFit, AWindowComesWhollyOntoTheScreenWithItsFrame) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget window;
  window.resize(300, 200);
  window.move(screen.right() + 1000, screen.bottom() + 1000);
  keepOnScreen(&window);
  window.show();
  testing::processEvents();
  EXPECT_TRUE(screen.contains(window.frameGeometry()));
  // Once shown, with its real frame.
  window.move(-400, -400);
  window.resize(screen.width() * 2, 100);
  keepOnScreen(&window);
  testing::processEvents();
  EXPECT_TRUE(screen.contains(window.frameGeometry()));
  // A window on the screen is left where it is.
  window.resize(200, 100);
  window.move(screen.topLeft() + QPoint(40, 40));
  testing::processEvents();
  const QRect before = window.frameGeometry();
  keepOnScreen(&window);
  EXPECT_EQ(window.frameGeometry(), before);
}

// How a dialog's controls are placed.
enum class Placed {
  InAGrid,       // by one grid layout, OK and Cancel in its last row
  AboveButtons,  // by a grid in a layout from top to bottom that ends with the row of OK and Cancel
  ByHand,        // each where the design put it, the dialog kept at its design size
};

// A dialog of the kind the programs show: a grid of boxes `rows` high and `columns` wide, and OK and
// Cancel under it.
std::unique_ptr<QDialog> formDialog(int rows, int columns, Placed placed) {
  auto dialog = std::make_unique<QDialog>();
  dialog->setObjectName(QStringLiteral("form"));
  const bool byHand = placed == Placed::ByHand;
  QVBoxLayout* column = placed == Placed::AboveButtons ? new QVBoxLayout(dialog.get()) : nullptr;
  QGridLayout* grid = byHand ? nullptr : column ? new QGridLayout : new QGridLayout(dialog.get());
  if (column) column->addLayout(grid);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      auto* box = new QLineEdit(dialog.get());
      box->setObjectName(QStringLiteral("box%1_%2").arg(r).arg(c));
      box->setMinimumWidth(120);
      if (grid) grid->addWidget(box, r, c);
      else box->setGeometry(10 + c * 130, 10 + r * 30, 120, 24);
    }
  auto* ok = new QPushButton(QStringLiteral("OK"), dialog.get());
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, dialog.get(), &QDialog::accept);
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), dialog.get());
  QObject::connect(cancel, &QPushButton::clicked, dialog.get(), &QDialog::reject);
  if (column) {
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    column->addLayout(buttons);
  } else if (grid) {
    grid->addWidget(ok, rows, columns - 2);
    grid->addWidget(cancel, rows, columns - 1);
  } else {
    ok->setGeometry(10 + (columns - 2) * 130, 10 + rows * 30, 120, 24);
    cancel->setGeometry(10 + (columns - 1) * 130, 10 + rows * 30, 120, 24);
    dialog->setFixedSize(20 + columns * 130, 44 + rows * 30);
  }
  return dialog;
}

// Every window opens inside the available part of its screen, made smaller where it is larger; where its
// controls cannot shrink, they scroll, and every control, the buttons too, stays in reach: a click on
// OK ends the dialog, and Enter presses its default button.
TEST(ScreenFit, EveryDialogOpensOnItsScreenWithEveryControlInReach) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const int wide = screen.width() / 130 + 3;  // more columns than the screen is wide
  const int high = screen.height() / 30 + 3;  // more rows than it is high
  struct Case {
    const char* name;
    int rows, columns;
    Placed placed;
    bool scrolls;
  };
  const Case cases[] = {
      {"small, by a layout", 3, 3, Placed::InAGrid, false},
      {"small, placed by hand", 3, 3, Placed::ByHand, false},
      {"too wide for the screen, by a layout", 3, wide, Placed::InAGrid, true},
      {"too high for the screen, by a layout", high, 3, Placed::InAGrid, true},
      {"too high for the screen, above a row of buttons", high, 3, Placed::AboveButtons, true},
      {"too wide and high, above a row of buttons", high, wide, Placed::AboveButtons, true},
      {"too wide and high, placed by hand", high, wide, Placed::ByHand, true},
  };
  for (const bool enter : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (enter ? ", Enter" : ", a click on OK"));
      std::unique_ptr<QDialog> dialog = formDialog(c.rows, c.columns, c.placed);
      // Opened where a saved place of a larger screen put it.
      dialog->move(screen.right() - 50, screen.bottom() - 50);
      QPointer<QLineEdit> first = dialog->findChild<QLineEdit*>(QStringLiteral("box0_0"));
      int result = -1;
      QTimer::singleShot(0, dialog.get(), [&] {
        QDialog& d = *dialog;
        EXPECT_TRUE(screen.contains(d.frameGeometry()))
            << d.frameGeometry().x() << "," << d.frameGeometry().y() << " " << d.frameGeometry().width() << "x"
            << d.frameGeometry().height();
        EXPECT_EQ(testing::describe(testing::buttonsOutOfReach({&d})), QString());
        EXPECT_EQ(d.findChild<QScrollArea*>() != nullptr, c.scrolls);
        // Each box where the layout or the design put it, among the others.
        if (c.placed == Placed::ByHand) {
          EXPECT_EQ(first->pos(), QPoint(10, 10));
        }
        // A row of buttons under the controls stays under the scrolled area, wholly shown.
        if (c.placed == Placed::AboveButtons)
          for (const char* name : {"OK", "Cancel"}) {
            QPushButton* b = nullptr;
            for (QPushButton* p : d.findChildren<QPushButton*>())
              if (p->text() == name) b = p;
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->parentWidget(), &d) << name;
            EXPECT_TRUE(d.rect().contains(QRect(b->mapTo(&d, QPoint(0, 0)), b->size()))) << name;
          }
        if (enter) {
          testing::activate(&d);
          first->setFocus();
          testing::press(Qt::Key_Return);
        } else {
          auto* ok = d.findChild<QPushButton*>();
          ok->ensurePolished();
          if (auto* area = d.findChild<QScrollArea*>()) area->ensureWidgetVisible(ok);
          QTest::mouseClick(ok, Qt::LeftButton, {}, ok->rect().center());
        }
        if (d.isVisible()) d.reject();
      });
      result = dialog->exec();
      EXPECT_EQ(result, QDialog::Accepted);
    }
  }
}

// A window that draws its own frame keeps the shape it chose, moved onto the screen where it sticks out;
// tool tips and pop-ups are left where they are put.
TEST(ScreenFit, AFramelessWindowIsOnlyMovedAndPopUpsAreLeftAlone) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget frameless(nullptr, Qt::Tool | Qt::FramelessWindowHint);
  frameless.setGeometry(screen.right() - 50, screen.top() + 20, screen.width() / 2, 100);
  frameless.show();
  testing::processEvents();
  EXPECT_EQ(frameless.size(), QSize(screen.width() / 2, 100));
  EXPECT_TRUE(screen.contains(frameless.frameGeometry()));
  QWidget tip(nullptr, Qt::ToolTip);
  tip.setGeometry(screen.right() - 10, screen.top() + 20, 100, 30);
  tip.show();
  testing::processEvents();
  EXPECT_EQ(tip.geometry(), QRect(screen.right() - 10, screen.top() + 20, 100, 30));
}

// A window that grows out of its screen while it shows (a panel it shows, a list that fills) comes back
// onto it once it has grown.
TEST(ScreenFit, AWindowThatGrowsOutOfTheScreenComesBackOntoIt) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  std::unique_ptr<QDialog> dialog = formDialog(2, 2, Placed::InAGrid);
  dialog->show();
  testing::processEvents();
  dialog->move(screen.right() - dialog->frameGeometry().width() - 10, screen.top() + 10);
  testing::processEvents();
  ASSERT_TRUE(screen.contains(dialog->frameGeometry()));
  auto* grid = static_cast<QGridLayout*>(dialog->layout());
  auto* more = new QLabel(QStringLiteral("a label wider than the room left on the right of the screen"));
  more->setMinimumWidth(dialog->width() + 200);
  grid->addWidget(more, 3, 0, 1, 2);
  EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->width() > more->minimumWidth(); }, platform::testing::kPatienceMs));
  EXPECT_TRUE(
      QTest::qWaitFor([&] { return screen.contains(dialog->frameGeometry()); }, platform::testing::kPatienceMs));
}

// New children of a multiple-document area open inside it, each one title bar below and right of the
// one added before, back at the top left where the next would leave the area.
TEST(ScreenFit, NewChildWindowsCascadeInsideTheArea) {
  QMdiArea area;
  area.resize(400, 300);
  area.show();
  testing::processEvents();
  const QRect inside(QPoint(0, 0), area.contentsRect().size());
  const auto add = [&](const QRect& place) {
    QMdiSubWindow* child = area.addSubWindow(new QWidget);
    child->setGeometry(place);
    child->show();
    placeNewChild(child);
    return child;
  };
  // The first stays where it was put, moved in and made smaller where it must be.
  QMdiSubWindow* first = add({350, -20, 200, 150});
  EXPECT_EQ(first->geometry(), QRect(inside.width() - 200, 0, 200, 150));
  first->setGeometry(0, 0, 200, 150);
  const int step = first->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, first);
  ASSERT_GT(step, 0);
  // The next ones follow it, whatever place they were given, until one would leave the area.
  QList<QMdiSubWindow*> children{first};
  while (children.size() < 20) {
    QMdiSubWindow* next = add({5, 5, 200, 150});
    const QPoint expected = children.last()->pos() + QPoint(step, step);
    if (QRect(expected, next->size()).bottom() < inside.height() &&
        QRect(expected, next->size()).right() < inside.width()) {
      EXPECT_EQ(next->pos(), expected) << children.size();
    } else {
      EXPECT_EQ(next->pos(), QPoint(0, 0)) << children.size();
      break;
    }
    children << next;
  }
  EXPECT_LT(children.size(), 20);
  // A child larger than the area is made as large as the area.
  EXPECT_EQ(add({0, 0, 900, 900})->size(), inside.size());
  // One that is minimised, hidden or gone is passed over: the next follows the one added before it.
  for (auto* c : area.subWindowList()) c->setGeometry(0, 0, 100, 80);
  QMdiSubWindow* kept = add({0, 0, 100, 80});
  kept->move(40, 30);
  add({0, 0, 100, 80})->showMinimized();
  add({0, 0, 100, 80})->hide();
  delete add({0, 0, 100, 80});
  EXPECT_EQ(add({0, 0, 100, 80})->pos(), QPoint(40 + step, 30 + step));
}

}  // namespace
}  // namespace platform
