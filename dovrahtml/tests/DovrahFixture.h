#pragma once
// The program started for each test as main() starts it, with its own settings store and the scripted
// user; the user's steps on its windows (menus, buttons, keys), and helpers that read what the user sees:
// the document's text with line feeds as the tag texts are written, the caret, the windows on the screen.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QDir>
#include <QStringList>
#include <QTest>
#include <QToolBar>
#include <QWidget>
#include <gtest/gtest.h>
#include <map>
#include <memory>

#include "editor/Form1.h"
#include "editor/StartupModule.h"
#include "platform/controls/richtextbox.h"
#include "platform/files/settings.h"
#include "testing/keys.h"
#include "testing/program.h"
#include "testing/script.h"
#include "testing/user.h"

namespace dovrahtml::testing {

using platform::testing::clickButton;
using platform::testing::control;
using platform::testing::focused;
using platform::testing::menuItem;
using platform::testing::folders;
using platform::testing::press;
using platform::testing::script;
using platform::testing::type;

inline QString startup(const QString& key) {
  return platform::GetSetting(kSettingsApp, kStartupSection, key, QStringLiteral("<none>"));
}
inline void setStartup(const QString& key, const QString& value) {
  platform::SaveSetting(kSettingsApp, kStartupSection, key, value);
}
inline QString history(const QString& key) {
  return platform::GetSetting(kSettingsApp, QStringLiteral("History List"), key, QStringLiteral("<none>"));
}
inline QString lf(QString text) { return text.replace(QLatin1String("\r\n"), QLatin1String("\n")); }

// The question File > Open asks about a changed document.
inline const QString kOpenQuestion = QStringLiteral("Document has changed. Do you wish to save it?");

// How the user reaches each window of the program from the main window's menus.
inline const std::map<QString, QStringList>& menuPaths() {
  static const std::map<QString, QStringList> paths = {
      // HTML Tags
      {"doc", {"HTML Tags...", "Structure", "Document type..."}},
      {"Head1", {"HTML Tags...", "Headings", "Head 1..."}},
      {"body1", {"HTML Tags...", "Structure", "Body..."}},
      {"frame1", {"HTML Tags...", "Structure", "Frameset..."}},
      {"frame2", {"HTML Tags...", "Structure", "Frame..."}},
      {"frame3", {"HTML Tags...", "Structure", "Iframe..."}},
      {"is1", {"HTML Tags...", "Structure", "IsIndex..."}},
      {"div1", {"HTML Tags...", "Structure", "Division..."}},
      {"nextid1", {"HTML Tags...", "Structure", "Next Id..."}},
      {"meta1", {"HTML Tags...", "Structure", "META..."}},
      {"fontc1", {"HTML Tags...", "Typestyles", "Font..."}},
      {"multicol1", {"HTML Tags...", "Special styles", "MultiCol..."}},
      {"spacer1", {"HTML Tags...", "Special styles", "Spacer..."}},
      {"mar1", {"HTML Tags...", "Special styles", "Marguee..."}},
      {"par1", {"HTML Tags...", "Paragraph settings", "New Paragraph..."}},
      {"img1", {"HTML Tags...", "Images", "Images..."}},
      {"img2", {"HTML Tags...", "Images", "Embed..."}},
      {"bgs1", {"HTML Tags...", "Images", "Background Sound..."}},
      {"Area1", {"HTML Tags...", "Client-Side Image Maps", "Area..."}},
      {"formss1", {"HTML Tags...", "Forms", "Form..."}},
      {"formss5", {"HTML Tags...", "Forms", "Select..."}},
      {"formss2", {"HTML Tags...", "Forms", "Input..."}},
      {"formss3", {"HTML Tags...", "Forms", "Text Area..."}},
      {"formss4", {"HTML Tags...", "Forms", "Option..."}},
      {"tbl1", {"HTML Tags...", "Tables", "Table..."}},
      {"tbl4", {"HTML Tags...", "Tables", "New ColGroup..."}},
      {"tbl2", {"HTML Tags...", "Tables", "New col..."}},
      {"tbl3", {"HTML Tags...", "Tables", "New Heading..."}},
      {"list1", {"HTML Tags...", "Lists", "UL list..."}},
      {"list2", {"HTML Tags...", "Lists", "OL list..."}},
      {"ssi1", {"HTML Tags...", "SSI+ tags", "Echo..."}},
      {"ssi2", {"HTML Tags...", "SSI+ tags", "Exec..."}},
      {"ssi3", {"HTML Tags...", "SSI+ tags", "Include..."}},
      {"ssi4", {"HTML Tags...", "SSI+ tags", "Email..."}},
      {"ssi5", {"HTML Tags...", "SSI+ tags", "Fsize..."}},
      {"ssi6", {"HTML Tags...", "SSI+ tags", "Flastmod..."}},
      {"anchor1", {"HTML Tags...", "Anchors / Links", "Anchor..."}},
      {"link1", {"HTML Tags...", "Anchors / Links", "Link for Style Sheet..."}},
      // Style Sheets
      {"stfont1", {"Style Sheets...", "Font elements", "'Font-Family'..."}},
      {"stfont2", {"Style Sheets...", "Font elements", "'font-style'..."}},
      {"Stfont3", {"Style Sheets...", "Font elements", "'font-variant'..."}},
      {"Stfont4", {"Style Sheets...", "Font elements", "'font-weight'..."}},
      {"Stcolor", {"Style Sheets...", "Color And Background elements", "'color'..."}},
      {"stback1", {"Style Sheets...", "Color And Background elements", "'background-repeat'..."}},
      {"stback2", {"Style Sheets...", "Color And Background elements", "'background-attachment'..."}},
      {"stBack3", {"Style Sheets...", "Color And Background elements", "'background-position'..."}},
      {"sttext1", {"Style Sheets...", "Text Elements", "'text-decoration'..."}},
      {"sttext2", {"Style Sheets...", "Text Elements", "'vertical-align'..."}},
      {"sttext3", {"Style Sheets...", "Text Elements", "'text-transform'..."}},
      {"sttext4", {"Style Sheets...", "Text Elements", "'text-align'..."}},
      {"margin1", {"Style Sheets...", "Box elements", "'Margin...'"}},
      {"padding1", {"Style Sheets...", "Box elements", "'Padding...'"}},
      {"border1", {"Style Sheets...", "Box elements", "'border-...-width'"}},
      {"border2", {"Style Sheets...", "Box elements", "'border-style'..."}},
      {"Float1", {"Style Sheets...", "Box elements", "'float'..."}},
      {"Clear1", {"Style Sheets...", "Box elements", "'clear'..."}},
      {"display1", {"Style Sheets...", "Classification elements", "'display'..."}},
      {"stClass1", {"Style Sheets...", "Classification elements", "'white-space'..."}},
      {"Stclass2", {"Style Sheets...", "Classification elements", "'list-style-type'..."}},
      {"StClass3", {"Style Sheets...", "Classification elements", "'list-style-position'..."}},
      // Tools
      {"htmlwiz1", {"Tools...", "New HTML Wizard..."}},
      {"color1", {"Tools...", "Color Picker..."}},
      {"special1", {"Tools...", "Special Characters..."}},
      {"easy1", {"Tools...", "Easy Anchors..."}},
      {"browse1", {"Tools...", "Find Wizard..."}},
      {"webbrowse", {"Tools...", "Dovra Simple Web Browser..."}},
      // The document's windows
      {"find1", {"Edit...", "Find..."}},
      {"replace1", {"Edit...", "Replace..."}},
      {"settings1", {"Options...", "Preferences..."}},
  };
  return paths;
}
inline QStringList menuPathOf(const QString& window) {
  const auto& paths = menuPaths();
  const auto it = paths.find(window);
  if (it == paths.end()) ADD_FAILURE() << "no way to the window " << window.toStdString();
  return it == paths.end() ? QStringList{} : it->second;
}

class DovrahFixture : public platform::testing::ProgramTest<Form1> {
 protected:
  // A store that has been written before, without the introduction, with the given starting text.
  void seedStore(const QString& startingText = QStringLiteral("0")) {
    setStartup(QStringLiteral("This exists"), QStringLiteral("1"));
    setStartup(QStringLiteral("ShowIntroduction"), QStringLiteral("0"));
    setStartup(QStringLiteral("StartingText"), startingText);
    setStartup(QStringLiteral("StyleOrHTML"), QStringLiteral("1"));
    setStartup(QStringLiteral("METAs"), QStringLiteral("0"));
    setStartup(QStringLiteral("Help Location"), QDir(folders().program).filePath(QStringLiteral("dovrahtml.hlp")));
  }

  // Each test starts the program with the main window shown and active and the document empty.
  void SetUp() override {
    seedStore();
    start();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    module.reset();
    platform::testing::processEvents();
  }
  Form1* startProgram(const QStringList& arguments) override {
    run(arguments);
    return &module->form1();
  }
  void stopProgram() override { module.reset(); }

  // Starts the program as main() does and leaves its windows as it shows them (the introduction first,
  // when the settings ask for it).
  void run(const QStringList& arguments = {}) {
    module = std::make_unique<StartupModule>();
    module->Main(arguments);
    platform::testing::processEvents();
  }
  // The next run of the program, with the store as this one left it.
  void restart() {
    stop();
    start();
  }

  // The program-wide state record, read.
  const ProgramState& state() { return module->state; }
  Form1& form() { return module->form1(); }
  // The document's editor as the user sees it.
  platform::RichTextBox& editor() { return *control<platform::RichTextBox>(&form(), QStringLiteral("RichText1")); }

  // The document's text with line feeds, and a caret position counted in it.
  QString text() { return lf(editor().Text()); }
  int caret() { return int(lf(editor().Text().left(editor().SelStart())).size()); }
  int selectionLength() {
    const QString all = editor().Text();
    const int start = editor().SelStart();
    return int(lf(all.mid(start, editor().SelLength())).size());
  }

  // A menu item of the main window, chosen with the mouse.
  bool menu(const QStringList& path) { return platform::testing::chooseMenu(&form(), path); }
  // Opens a file through File > Open (a changed document is let go first).
  void open(const QString& path) {
    if (state().ChangeState == 2) script().answer(kOpenQuestion, platform::vbNo);
    script().chooseFile(path);
    menu({"File...", "Open..."});
  }
  // The document becomes a file holding `text`, opened through File > Open (named and unchanged), with
  // [from, from + length) selected in the editor's own positions, as the user selects with the mouse.
  QString setText(const QString& text, int from = 0, int length = 0) {
    const QString path = platform::testing::writeFile(scratch(QStringLiteral("document.htm")), text.toUtf8());
    open(path);
    select(from, length);
    return path;
  }
  void select(int from, int length = 0) {
    editor().setSelStart(from);
    editor().setSelLength(length);
  }
  // A new, untitled document that the user typed (changed).
  void typeNew(const QString& text) {
    if (state().ChangeState == 2)
      script().answer(QStringLiteral("Document has changed, do you wish to save it?"), platform::vbNo);
    menu({"File...", "New", "Blank Text"});
    typeInDocument(text);
  }
  // Keys typed into the document: the main window active, the editor focused.
  void typeInDocument(const QString& text) {
    activate();
    editor().setFocus();
    type(text);
  }
  // A key going down in the document that changes no text (Shift): the document counts as changed.
  void touchDocument() {
    activate();
    editor().setFocus();
    press(Qt::Key_Shift);
  }

  // A toolbar button of the main window, by its tool tip, and a click on it.
  QAction* toolbarButton(const QString& tip) {
    auto* bar = control<QToolBar>(&form(), QStringLiteral("Toolbar1"));
    for (QAction* a : bar ? bar->actions() : QList<QAction*>{})
      if (a->toolTip() == tip && !a->isSeparator()) return a;
    ADD_FAILURE() << "no toolbar button " << tip.toStdString();
    return nullptr;
  }
  void clickToolbar(const QString& tip) {
    auto* bar = control<QToolBar>(&form(), QStringLiteral("Toolbar1"));
    QAction* a = toolbarButton(tip);
    if (!bar || !a) return;
    QTest::mouseClick(bar->widgetForAction(a), Qt::LeftButton);
    platform::testing::processEvents();
  }

  // The introduction window's timer ticks (a second each); no user's step reaches it.
  static void tick(QWidget* intro, int times = 1) {
    for (int i = 0; i < times; ++i) platform::testing::callHandler(intro, "Timer1_Timer");
  }

  // The window of the program of this name that is loaded (shown or hidden), else nullptr.
  static QWidget* loaded(const QString& name) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->objectName() == name) return w;
    return nullptr;
  }
  // Shows a window of the program through its menu entry; the window shown.
  QWidget* showWindow(const QString& name) {
    menu(menuPathOf(name));
    platform::testing::processEvents();
    QWidget* w = loaded(name);
    EXPECT_NE(w, nullptr) << name.toStdString();
    return w;
  }

  // Fills a field of a window as the user does, in the window made the active one: a box, or the box of
  // a list that takes typing, is clicked and its text typed over ("" empties it); "#n" chooses item n of
  // a list from its drop-down; a check box or an option button takes "1" (or a check box "0") by a click
  // when it shows the other.
  static void fill(QWidget* window, const QString& name, const QString& value) {
    QWidget* field = control<QWidget>(window, name);
    if (!field) return;
    if (QApplication::activeWindow() != window->window()) platform::testing::activate(window->window());
    if (auto* list = qobject_cast<QComboBox*>(field)) {
      if (value.startsWith(QLatin1Char('#'))) {
        chooseItem(list, value.mid(1).toInt());
        return;
      }
      if (!list->isEditable()) {
        ADD_FAILURE() << name.toStdString() << " takes no typing";
        return;
      }
      field = list->lineEdit();
    }
    if (auto* box = qobject_cast<QLineEdit*>(field)) {
      QTest::mouseClick(box, Qt::LeftButton);
      press(Qt::Key_Home);
      press(Qt::Key_End, Qt::ShiftModifier);
      if (value.isEmpty()) press(Qt::Key_Delete);
      else type(value);
      return;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(field)) {
      const bool wanted = value == QLatin1String("1");
      if (button->isChecked() != wanted) clickOn(button);
      EXPECT_EQ(button->isChecked(), wanted) << name.toStdString() << " cannot be set to " << value.toStdString();
      return;
    }
    ADD_FAILURE() << name.toStdString() << " is no field";
  }
  // A click on a check box or an option button where its mark is.
  static void clickOn(QAbstractButton* button) {
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
    platform::testing::processEvents();
  }
  // Chooses item `index` of a list from its drop-down: a click drops it down (F4 in the box of a list
  // that takes typing), Home and Down go to the item, Enter takes it.
  static void chooseItem(QComboBox* list, int index) {
    if (list->isEditable()) {
      QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
      press(Qt::Key_F4);
    } else {
      QTest::mouseClick(list, Qt::LeftButton);
      platform::testing::processEvents();
    }
    ASSERT_TRUE(list->view()->isVisible()) << "the list did not drop down";
    press(Qt::Key_Home);
    for (int i = 0; i < index; ++i) press(Qt::Key_Down);
    press(Qt::Key_Return);
  }

  // Brings the page of a tab control that holds `control` to the front by a click on its tab.
  static void showPageOf(QWidget* control) {
    for (QWidget* w = control; w; w = w->parentWidget()) {
      auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr);
      if (!tabs) continue;
      const int page = tabs->indexOf(w);
      if (page < 0 || tabs->currentIndex() == page) return;
      QTest::mouseClick(tabs->tabBar(), Qt::LeftButton, {}, tabs->tabBar()->tabRect(page).center());
      return;
    }
  }

  // A click on an item of a list, scrolled into view first.
  static void clickItem(QListWidget* list, QListWidgetItem* item) {
    list->scrollToItem(item);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(item).center());
    platform::testing::processEvents();
  }

  // Clicks the file of this name in a file list.
  static void selectFile(QListWidget* list, const QString& name) {
    const auto found = list->findItems(name, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << name.toStdString();
    clickItem(list, found[0]);
  }

  // Goes to a folder in the window's folder list "Dir1" as the user does: the root chosen, then each
  // folder of the path in turn, each by a double click.
  static void enterFolder(QWidget* window, const QString& folder) {
    auto* dirs = control<QListWidget>(window, QStringLiteral("Dir1"));
    if (!dirs) return;
    if (QApplication::activeWindow() != window) platform::testing::activate(window);
    showPageOf(dirs);
    const auto enter = [dirs](QListWidgetItem* item) {
      dirs->scrollToItem(item);
      const QPoint at = dirs->visualItemRect(item).center();
      QTest::mouseClick(dirs->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(dirs->viewport(), Qt::LeftButton, {}, at);
      platform::testing::processEvents();
    };
    enter(dirs->item(0));
    for (const QString& part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
      QListWidgetItem* next = nullptr;
      for (int row = dirs->currentRow() + 1; row < dirs->count() && !next; ++row)
        if (dirs->item(row)->text().trimmed() == part) next = dirs->item(row);
      ASSERT_NE(next, nullptr) << "no folder " << part.toStdString() << " in the list";
      enter(next);
    }
  }

  QString scratch(const QString& name) { return QDir(folders().scratch).filePath(name); }

  std::unique_ptr<StartupModule> module;
};

}  // namespace dovrahtml::testing
