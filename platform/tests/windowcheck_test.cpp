// The window checker finds cut texts and windows out of reach, and nothing in windows laid out well.

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>
#include <QRadioButton>
#include <QScreen>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

#include "testing/script.h"
#include "testing/windowcheck.h"

namespace platform::testing {
namespace {

// A shown window holding one control, which the case makes `room` pixels wide for its text.
struct ControlCase {
  const char* name;
  std::function<QWidget*(QWidget* window, int room)> make;
};

int textWidth(const QString& text) { return QFontMetrics(QApplication::font()).horizontalAdvance(text); }
const QString kText = QStringLiteral("Include directory in URL");

const ControlCase kControls[] = {
    {"label",
     [](QWidget* w, int room) {
       auto* c = new QLabel(kText, w);
       c->setGeometry(0, 0, room, 30);
       return c;
     }},
    {"wrapped label",
     [](QWidget* w, int room) {
       auto* c = new QLabel(kText + QLatin1Char(' ') + kText, w);
       c->setWordWrap(true);
       // Two lines of room: enough height when wide, too little when narrow.
       c->setGeometry(0, 0, room * 2 / 3, 2 * c->fontMetrics().lineSpacing() + 2);
       return c;
     }},
    {"button",
     [](QWidget* w, int room) {
       auto* c = new QPushButton(kText, w);
       c->setGeometry(0, 0, room, 30);
       return c;
     }},
    {"check box",
     [](QWidget* w, int room) {
       auto* c = new QCheckBox(kText, w);
       c->setGeometry(0, 0, room, 30);
       return c;
     }},
    {"option button",
     [](QWidget* w, int room) {
       auto* c = new QRadioButton(kText, w);
       c->setGeometry(0, 0, room, 30);
       return c;
     }},
    {"group box title",
     [](QWidget* w, int room) {
       auto* c = new QGroupBox(kText, w);
       c->setGeometry(0, 0, room, 60);
       return c;
     }},
    {"combo box item",
     [](QWidget* w, int room) {
       auto* c = new QComboBox(w);
       c->addItems({QStringLiteral("A"), kText});
       c->setGeometry(0, 0, room, 30);
       return c;
     }},
    {"list item",
     [](QWidget* w, int room) {
       auto* c = new QListWidget(w);
       c->addItems({QStringLiteral("A"), kText});
       c->setGeometry(0, 0, room, 120);
       return c;
     }},
    {"list item with an icon",
     [](QWidget* w, int room) {
       // The icon a list draws when given no icon size is its style's list icon, larger than the small
       // one: narrow, the list has room for the text beside a small icon but not beside its own.
       auto* c = new QListWidget(w);
       QPixmap picture(64, 64);
       picture.fill(Qt::blue);
       c->addItem(new QListWidgetItem(QIcon(picture), kText));
       QStyleOptionViewItem opt;
       opt.initFrom(c->viewport());
       const int small = c->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, c);
       opt.decorationSize = QSize(small, small);
       const int besideSmall = c->itemDelegate()->sizeHint(opt, c->model()->index(0, 0)).width();
       c->setGeometry(0, 0, room > textWidth(kText) ? room + 60 : besideSmall + 2 * c->frameWidth() + 1, 120);
       return c;
     }},
    {"tree column",
     [](QWidget* w, int room) {
       auto* c = new QTreeWidget(w);
       c->setHeaderHidden(true);
       c->setRootIsDecorated(false);
       c->addTopLevelItem(new QTreeWidgetItem(QStringList{kText}));
       c->setGeometry(0, 0, room, 120);
       return c;
     }},
    {"tab",
     [](QWidget* w, int room) {
       auto* c = new QTabWidget(w);
       c->addTab(new QWidget, QStringLiteral("A"));
       c->addTab(new QWidget, kText);
       c->setGeometry(0, 0, room, 120);
       return c;
     }},
};

class ControlTexts : public ::testing::TestWithParam<ControlCase> {};

TEST_P(ControlTexts, FoundCutOnlyWhenTooNarrow) {
  const int whole = textWidth(kText);
  for (const int room : {whole + 80, whole / 2}) {
    QWidget window;
    window.setObjectName(QStringLiteral("window"));
    window.resize(whole + 200, 200);
    // Made once the window shows: a window makes room for its texts as it is shown (textroom.h).
    window.show();
    processEvents();
    QWidget* control = GetParam().make(&window, room);
    control->setObjectName(QStringLiteral("control"));
    control->show();
    processEvents();
    const QList<Finding> found = cutTexts(&window);
    if (room > whole) {
      EXPECT_EQ(describe(found), QString()) << "room " << room;
    } else {
      ASSERT_FALSE(found.isEmpty()) << "room " << room;
      EXPECT_TRUE(found[0].where.startsWith(QLatin1String("window/control"))) << found[0].where.toStdString();
      EXPECT_TRUE(found[0].what.contains(kText)) << found[0].what.toStdString();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Controls, ControlTexts, ::testing::ValuesIn(kControls), [](const auto& info) {
  std::string n = info.param.name;
  std::replace(n.begin(), n.end(), ' ', '_');
  return n;
});

// Windows that Qt lays out by their size hints show every text whole: the checker finds nothing there.
TEST(WindowCheck, FindsNothingInWindowsLaidOutByTheirSizeHints) {
  QMessageBox box(QMessageBox::Question, QStringLiteral("Question"),
                  QStringLiteral("File has changed. Do you wish to save it first?"),
                  QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  QInputDialog input;
  input.setLabelText(QStringLiteral("&Number of rows:"));
  QColorDialog color;
  color.setOption(QColorDialog::DontUseNativeDialog);
  // A group box whose title ends in a letter of little ink in a wide cell (a digit, in some fonts): the
  // style's room for the title ends with the ink, short of the letter's advance.
  QDialog boxes;
  auto* layout = new QVBoxLayout(&boxes);
  for (const char* title : {"External Browser 1", "Frame 1", "Use &DDE l"}) {
    auto* group = new QGroupBox(QLatin1String(title));
    (new QVBoxLayout(group))->addWidget(new QLineEdit);
    layout->addWidget(group);
  }
  for (QDialog* d : std::initializer_list<QDialog*>{&box, &input, &color, &boxes}) {
    SCOPED_TRACE(d->metaObject()->className());
    d->show();
    processEvents();
    EXPECT_EQ(describe(cutTexts(d)), QString());
    d->hide();
  }
}

TEST(WindowCheck, AMenuBarTooNarrowForItsMenusIsFound) {
  QMainWindow window;
  for (const char* title : {"&File", "&Edit", "&Insert", "&View", "&Options", "&Window", "&Help"})
    window.menuBar()->addMenu(QLatin1String(title));
  window.resize(800, 300);
  window.show();
  processEvents();
  EXPECT_EQ(describe(cutTexts(&window)), QString());
  window.resize(120, 300);
  processEvents();
  const QList<Finding> found = cutTexts(&window);
  ASSERT_FALSE(found.isEmpty());
  EXPECT_TRUE(found.last().what.contains(QLatin1String("\"&Help\""))) << describe(found).toStdString();
}

TEST(WindowCheck, ALabelTooLowForItsTextIsCut) {
  QWidget window;
  window.show();
  auto* label = new QLabel(QStringLiteral("Type:"), &window);
  label->setGeometry(0, 0, 200, label->fontMetrics().height() / 2);
  label->show();
  EXPECT_EQ(cutTexts(&window).size(), 1);
}

TEST(WindowCheck, ALabelShowsAnAmpersandUnlessItHasABuddy) {
  QWidget window;
  auto* label = new QLabel(QStringLiteral("&Color:"), &window);
  label->setObjectName(QStringLiteral("colorLabel"));
  label->setGeometry(0, 0, 200, 30);
  auto* both = new QLabel(QStringLiteral("Fish && Chips"), &window);
  both->setGeometry(0, 40, 200, 30);
  auto* box = new QComboBox(&window);
  box->setGeometry(0, 80, 200, 30);
  window.show();
  const QList<Finding> found = cutTexts(&window);
  ASSERT_EQ(found.size(), 1) << describe(found).toStdString();
  EXPECT_EQ(found[0].where, QStringLiteral("QWidget/colorLabel"));
  EXPECT_TRUE(found[0].what.contains(QLatin1String("\"&\"")));
  label->setBuddy(box);
  EXPECT_EQ(describe(cutTexts(&window)), QString());
}

TEST(WindowCheck, AControlStickingOutOfItsParentIsCutAndHiddenOnesAreSkipped) {
  QWidget window;
  window.setObjectName(QStringLiteral("w"));
  window.resize(200, 100);
  auto* frame = new QGroupBox(&window);
  frame->setObjectName(QStringLiteral("frame"));
  frame->setGeometry(0, 0, 200, 100);
  auto* ok = new QPushButton(QStringLiteral("OK"), frame);
  ok->setObjectName(QStringLiteral("ok"));
  ok->setGeometry(100, 80, 90, 30);  // its lower part is below the frame
  auto* hidden = new QLabel(QStringLiteral("a text far too long for its narrow label"), &window);
  hidden->setGeometry(0, 0, 10, 10);
  hidden->hide();
  window.show();
  const QList<Finding> found = cutTexts(&window);
  ASSERT_EQ(found.size(), 1) << describe(found).toStdString();
  EXPECT_EQ(found[0].where, QStringLiteral("w/frame/ok"));
  EXPECT_TRUE(found[0].what.startsWith(QLatin1String("lies partly outside w/frame")));
}

TEST(WindowCheck, ControlsOnPagesBehindTheFrontOneAreChecked) {
  QWidget window;
  window.setObjectName(QStringLiteral("w"));
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(0, 0, 400, 200);
  tabs->addTab(new QWidget, QStringLiteral("Front"));
  auto* back = new QWidget;
  back->setObjectName(QStringLiteral("back"));
  auto* narrow = new QLabel(kText, back);
  narrow->setObjectName(QStringLiteral("narrow"));
  narrow->setGeometry(0, 0, 20, 30);
  tabs->addTab(back, QStringLiteral("Back"));
  window.show();
  processEvents();
  const QList<Finding> found = cutTexts(&window);
  ASSERT_EQ(found.size(), 1) << describe(found).toStdString();
  EXPECT_TRUE(found[0].where.endsWith(QLatin1String("/back/narrow"))) << found[0].where.toStdString();
  EXPECT_EQ(tabs->currentIndex(), 0);
}

TEST(WindowCheck, ControlsInBoxesOnPagesBehindAreMeasuredWhereTheyWillShow) {
  // A back page lays out its boxes, and each box its controls, in the room the page has.
  QWidget window;
  auto* tabs = new QTabWidget(&window);
  tabs->setGeometry(0, 0, textWidth(kText) + 200, 200);
  tabs->addTab(new QWidget, QStringLiteral("Front"));
  auto* back = new QWidget;
  auto* box = new QGroupBox(QStringLiteral("Box"), back);
  (new QVBoxLayout(back))->addWidget(box);
  (new QVBoxLayout(box))->addWidget(new QCheckBox(kText));
  tabs->addTab(back, QStringLiteral("Back"));
  window.show();
  processEvents();
  EXPECT_EQ(describe(cutTexts(&window)), QString());
}

TEST(WindowCheck, TextAndSpinBoxesShowALineOfTextAndSpinBoxesTheirWholeValue) {
  const int line = QFontMetrics(QApplication::font()).height();
  struct Case {
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    bool cut;
  };
  const Case cases[] = {
      {"text box high enough",
       [line](QWidget* w) {
         auto* e = new QLineEdit(kText, w);
         e->setGeometry(0, 0, 60, line + 10);  // its text scrolls sideways: narrow is no fault
         return e;
       },
       false},
      {"text box too low",
       [line](QWidget* w) {
         auto* e = new QLineEdit(kText, w);
         e->setGeometry(0, 0, 300, line * 2 / 3);
         return e;
       },
       true},
      {"spin box wide enough",
       [line](QWidget* w) {
         auto* s = new QSpinBox(w);
         s->setRange(0, 100000);
         s->setValue(99999);
         s->setGeometry(0, 0, textWidth(QStringLiteral("99999")) + 80, line + 10);
         return s;
       },
       false},
      {"spin box too narrow for its value",
       [line](QWidget* w) {
         auto* s = new QSpinBox(w);
         s->setRange(0, 100000);
         s->setValue(99999);
         s->setGeometry(0, 0, textWidth(QStringLiteral("99999")) / 2 + 20, line + 10);
         return s;
       },
       true},
      {"spin box too low",
       [line](QWidget* w) {
         auto* s = new QSpinBox(w);
         s->setGeometry(0, 0, 100, line * 2 / 3);
         return s;
       },
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.resize(400, 100);
    QWidget* control = c.make(&window);
    control->setObjectName(QStringLiteral("box"));
    window.show();
    processEvents();
    const QList<Finding> found = cutTexts(&window);
    if (c.cut) {
      ASSERT_EQ(found.size(), 1) << describe(found).toStdString();
      EXPECT_TRUE(found[0].where.endsWith(QLatin1String("/box"))) << found[0].where.toStdString();
    } else {
      EXPECT_EQ(describe(found), QString());
    }
  }
}

TEST(WindowCheck, ExceptionsTakeOneControlOrEverythingUnderAName) {
  QWidget window;
  window.setObjectName(QStringLiteral("w"));
  auto* frame = new QWidget(&window);
  frame->setObjectName(QStringLiteral("frame"));
  frame->setGeometry(0, 0, 300, 300);
  for (const char* name : {"a", "b"}) {
    auto* l = new QLabel(kText, frame);
    l->setObjectName(QLatin1String(name));
    l->setGeometry(0, name[0] == 'a' ? 0 : 40, 20, 30);
  }
  window.show();
  EXPECT_EQ(cutTexts(&window).size(), 2);
  const QList<Finding> left = cutTexts(&window, {{QStringLiteral("w/frame/a"), QStringLiteral("narrow by design")}});
  ASSERT_EQ(left.size(), 1);
  EXPECT_EQ(left[0].where, QStringLiteral("w/frame/b"));
  EXPECT_TRUE(cutTexts(&window, {{QStringLiteral("w/frame/*"), QStringLiteral("all narrow")}}).isEmpty());
  EXPECT_EQ(cutTexts(&window, {{QStringLiteral("w/fr/*"), QStringLiteral("another name")}}).size(), 2);
}

TEST(WindowCheck, WindowsMustFitTheSmallScreenAndOpenOnIt) {
  struct Case {
    const char* name;
    QRect frame;  // the window with its frame
    QSize minimum;
    bool fits;
  };
  const Case cases[] = {
      {"fits", {10, 10, 600, 400}, {}, true},
      {"fills the screen exactly", {0, 0, 1024, 768}, {}, true},
      {"too wide", {0, 0, 1100, 400}, {}, false},
      {"too high", {0, 0, 400, 800}, {}, false},
      {"opens off the right edge", {900, 10, 300, 200}, {}, false},
      {"opens above the screen", {10, -50, 300, 200}, {}, false},
      {"cannot shrink to the screen", {0, 0, 500, 400}, {1200, 400}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A window the program does not fit to the screen (one drawn away from it), so that it stays where
    // and as large as the case puts it.
    QWidget window;
    window.setAttribute(Qt::WA_DontShowOnScreen);
    window.show();
    processEvents();
    if (c.minimum.isValid()) window.setMinimumSize(c.minimum);
    // The window goes where the case says, whatever the size of the screen the test runs on.
    const QMargins frame(window.geometry().left() - window.frameGeometry().left(),
                         window.geometry().top() - window.frameGeometry().top(),
                         window.frameGeometry().right() - window.geometry().right(),
                         window.frameGeometry().bottom() - window.geometry().bottom());
    window.setGeometry(c.frame - frame);
    if (c.minimum.isValid()) window.resize((c.frame - frame).size());
    processEvents();
    EXPECT_EQ(misplacedWindows(&window).isEmpty(), c.fits) << describe(misplacedWindows(&window)).toStdString();
  }
}

TEST(WindowCheck, AChildWindowMustLieInsideItsFramesArea) {
  QMdiArea area;
  area.setObjectName(QStringLiteral("frame"));
  area.resize(600, 400);
  auto* inside = area.addSubWindow(new QWidget);
  inside->setObjectName(QStringLiteral("inside"));
  inside->setGeometry(10, 10, 200, 150);
  auto* outside = area.addSubWindow(new QWidget);
  outside->setObjectName(QStringLiteral("outside"));
  area.show();
  outside->show();
  inside->show();
  outside->setGeometry(500, 300, 200, 150);
  processEvents();
  const QList<Finding> found = misplacedWindows(&area);
  ASSERT_EQ(found.size(), 1) << describe(found).toStdString();
  EXPECT_TRUE(found[0].where.endsWith(QLatin1String("/outside"))) << found[0].where.toStdString();
  outside->showMaximized();
  EXPECT_TRUE(misplacedWindows(&area).isEmpty());
}

// A button is out of reach where a control holding it cuts it or it lies off the screen; one in a
// scrolled area is in reach wherever it lies in it (it scrolls into view).
TEST(WindowCheck, ButtonsMustLieWhereTheUserCanReachThem) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  struct Case {
    const char* name;
    QRect window;   // the window's place on the screen, without its frame
    QRect panel;    // a panel in the window that holds the button
    QRect button;   // the button in the panel
    bool scrolled;  // the panel is the contents of a scrolled area filling the window
    bool inReach;
  };
  const Case cases[] = {
      {"inside", {20, 40, 300, 200}, {10, 10, 200, 100}, {10, 10, 80, 25}, false, true},
      {"cut by its panel", {20, 40, 300, 200}, {10, 10, 200, 100}, {150, 10, 80, 25}, false, false},
      {"its panel cut by the window", {20, 40, 300, 200}, {200, 10, 200, 100}, {60, 10, 80, 25}, false, false},
      {"off the screen with its window",
       {screen.right() - 100, 40, 300, 200},
       {10, 10, 200, 100},
       {150, 10, 40, 25},
       false,
       false},
      {"far down a scrolled area", {20, 40, 300, 200}, {0, 0, 280, 900}, {10, 800, 80, 25}, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QWidget window;
    window.setObjectName(QStringLiteral("w"));
    window.setAttribute(Qt::WA_DontShowOnScreen);
    auto* panel = new QWidget;
    panel->setObjectName(QStringLiteral("panel"));
    auto* button = new QPushButton(QStringLiteral("OK"), panel);
    button->setGeometry(c.button);
    if (c.scrolled) {
      auto* area = new QScrollArea(&window);
      area->setGeometry(window.rect());
      panel->setMinimumSize(c.panel.size());
      area->setWidget(panel);
      area->resize(c.window.size());
    } else {
      panel->setParent(&window);
      panel->setGeometry(c.panel);
    }
    window.setGeometry(c.window);
    window.show();
    processEvents();
    const QList<Finding> found = buttonsOutOfReach({&window});
    EXPECT_EQ(found.isEmpty(), c.inReach) << describe(found).toStdString();
  }
}

// The tests' screen is the small screen, at every scale factor, so that windows placed for it are
// placed as on it.
TEST(WindowCheck, TestsRunOnTheSmallScreen) { EXPECT_EQ(QGuiApplication::primaryScreen()->geometry(), kSmallScreen); }

TEST(WindowCheck, ShownWindowsLeaveOutHiddenWindowsAndMenus) {
  QWidget shown;
  shown.show();
  QWidget hidden;
  const QList<QWidget*> windows = shownWindows();
  EXPECT_TRUE(windows.contains(&shown));
  EXPECT_FALSE(windows.contains(&hidden));
}

}  // namespace
}  // namespace platform::testing
