// The internal preview window: the document shown with its images, links followed, history, printing,
// the address under the mouse on the status line, links to programs, and the way back to the editor.

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPrinter>
#include <QTest>
#include <QTextDocument>

#include "app/Av2_edit.h"
#include "app/Av2_html.h"
#include "app/Av2_main.h"
#include "fixture.h"
#include "platform/htmlview.h"
#include "platform/printer.h"
#include "platform/testing/pdf.h"
#include "platform/testing/keys.h"
#include "platform/testing/script.h"
#include "platform/tledit.h"
#include "ui_Av2_html.h"
#include "ui_Av2_main.h"

namespace arvolt32 {
namespace {

using platform::testing::folders;
using platform::testing::processEvents;
using platform::testing::scratchFile;
using platform::testing::script;

QByteArray redPng() {
  QImage image(7, 5, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, "png").write(image);
  return bytes;
}

// A point inside the first occurrence of `text` on the view, in viewport coordinates.
QPoint pointOf(platform::HtmlView& view, const QString& text) {
  const QTextCursor found = view.document()->find(text);
  EXPECT_FALSE(found.isNull()) << text.toStdString();
  QTextCursor at(view.document());
  at.setPosition(found.selectionStart() + 1);
  return view.cursorRect(at).center();
}

void click(platform::HtmlView& view, const QString& linkText) {
  QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier, pointOf(view, linkText));
}

void moveMouse(platform::HtmlView& view, QPoint to) {
  QMouseEvent move(QEvent::MouseMove, to, view.viewport()->mapToGlobal(to), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(view.viewport(), &move);
}

// Whether a printed text is exactly this.
bool printed(const platform::testing::PdfDocument& pdf, const QString& text) {
  for (const auto& t : pdf.texts)
    if (t.text.trimmed() == text) return true;
  return false;
}

QString page(const QString& title, const QString& body) {
  return "<html><head><title>" + title + "</title></head><body>" + body + "</body></html>";
}

class ArvoltPreview : public testing::FrameTest {
 protected:
  void TearDown() override {
    FrameTest::TearDown();
    QDir::setCurrent(folder_);
  }

  // The preview window, created by the frame's Refresh HTML Viewer (Ctrl+R) on the active editor window.
  TForm_HTMLView* refresh() {
    frame->ui->ReloadSB->trigger();
    EXPECT_NE(Form_HTMLView, nullptr);
    return Form_HTMLView;
  }

  QMdiSubWindow* childOf(QWidget* w) const { return qobject_cast<QMdiSubWindow*>(w->parentWidget()); }
  bool inMenuBar(QMenu* menu) const {
    return frame->ui->MainMenu1->actions().contains(menu->menuAction()) && menu->menuAction()->isVisible();
  }

  const QString site = folders().scratch + "/site";

 private:
  const QString folder_ = QDir::currentPath();
};

TEST_F(ArvoltPreview, ShowsTheDocumentWithItsImagesFollowsItsLinksAndLeadsBackToTheEditor) {
  platform::testing::writeFile(site + "/pics/red.png", redPng());
  const QString b = scratchFile("site/b.htm", page("Page B", "<p>This is B</p>").toUtf8());
  const QString a = scratchFile("site/a.htm", page("Page A",
                                                   "<img src=\"pics/red.png\" width=\"70\" height=\"50\">"
                                                   "<p><a href=\"b.htm\">to b</a></p><p>end</p>")
                                                  .toUtf8());
  TEditForm* editor = frame->OpenFile(a);
  ASSERT_NE(editor, nullptr);
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  platform::HtmlView& v = *view->Viewer();
  EXPECT_EQ(frame->ActiveMDIChild(), childOf(view));
  EXPECT_EQ(view->windowTitle(), "arvotmp.htm [Page A]");
  EXPECT_EQ(v.currentFile(), site + "/arvotmp.htm");
  EXPECT_TRUE(view->ShowsTempFile());
  EXPECT_EQ(view->DocumentFile(), "");
  EXPECT_EQ(frame->GetViewerEditor(), editor);
  const QImage image = v.document()->resource(QTextDocument::ImageResource, QUrl("pics/red.png")).value<QImage>();
  EXPECT_EQ(image.size(), QSize(7, 5));

  // The address under the mouse shows on the frame's status line.
  moveMouse(v, pointOf(v, "to b"));
  EXPECT_EQ(frame->hintPanel->text(), "b.htm");
  moveMouse(v, pointOf(v, "end") + QPoint(200, 0));
  EXPECT_EQ(frame->hintPanel->text(), "");

  // Edit Document returns to the window the preview came from.
  view->EditDocument1Click();
  EXPECT_EQ(frame->ActiveEditor(), editor);
  refresh();

  click(v, "to b");
  EXPECT_EQ(v.currentFile(), b);
  EXPECT_EQ(view->windowTitle(), "Page B");
  EXPECT_EQ(frame->GetViewerEditor(), editor);  // a followed link keeps the link to the editor
  EXPECT_TRUE(view->ui->BackButton->isEnabled());
  EXPECT_FALSE(view->ui->FwdButton->isEnabled());

  // Back is F11 while the viewer has the focus: the user clicks into the page first.
  platform::testing::activate(frame.get());
  QTest::mouseClick(v.viewport(), Qt::LeftButton, {}, QPoint(v.viewport()->width() - 5, v.viewport()->height() - 5));
  ASSERT_TRUE(platform::testing::focused() == &v || v.isAncestorOf(platform::testing::focused()));
  platform::testing::press(Qt::Key_F11);
  EXPECT_EQ(v.currentFile(), site + "/arvotmp.htm");
  EXPECT_EQ(frame->GetViewerEditor(), nullptr);  // Back leaves the editor's document
  EXPECT_TRUE(view->ui->FwdButton1->isEnabled());
  view->ui->FwdButton->trigger();
  EXPECT_EQ(v.currentFile(), b);

  // Now Edit Document opens the shown file in an editor window of its own.
  view->EditDocument1Click();
  ASSERT_NE(frame->ActiveEditor(), nullptr);
  EXPECT_EQ(frame->ActiveEditor()->FileName, b);
  EXPECT_EQ(frame->Editors().size(), 2);
}

TEST_F(ArvoltPreview, ALinkStartsAProgramOnlyWhenTheUserSaysSoAndWithItsWholePath) {
  const QString longFolder = QString(90, QLatin1Char('d'));
  scratchFile("site/my setup.exe", "MZ");
  scratchFile("site/readme.txt", "plain");
  const QString doc = scratchFile(
      "site/links.htm", page("Links", "<p><a href=\"setup.exe /q\">RunIt</a></p>"
                                      "<p><a href=\"ftp://host/setup.exe\">WebProg</a></p>"
                                      "<p><a href='" + longFolder + "/tool.EXE -x \"y z\"'>LongOne</a></p>"
                                      "<p><a href=\"my setup.exe\">Blanky</a></p>"
                                      "<p><a href=\"file://" + folders().scratch + "/site/setup.exe\">FileLink</a></p>"
                                      "<p><a href=\"readme.txt\">TextDoc</a></p>")
                            .toUtf8());
  frame->OpenFile(doc);
  frame->FSettings->Temp = false;
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  platform::HtmlView& v = *view->Viewer();
  ASSERT_EQ(v.currentFile(), doc);

  const auto ask = [](const QString& program, const QString& arguments) {
    return arguments.isEmpty()
               ? "This link starts the program \"" + program + "\".\nDo you want to start it?"
               : "This link starts the program \"" + program + "\" with the arguments \"" + arguments +
                     "\".\nDo you want to start it?";
  };
  const struct {
    QString link;
    QString question;  // empty: none is asked
    int answer;
    QString program;   // empty: nothing starts
    QStringList arguments;
  } cases[] = {
      {"RunIt", ask(site + "/setup.exe", "/q"), platform::vbNo, "", {}},
      {"RunIt", ask(site + "/setup.exe", "/q"), platform::vbYes, site + "/setup.exe", {"/q"}},
      {"WebProg", "", 0, "", {}},
      {"LongOne", ask(site + '/' + longFolder + "/tool.EXE", "-x \"y z\""), platform::vbYes,
       site + '/' + longFolder + "/tool.EXE", {"-x", "y z"}},
      {"Blanky", ask(site + "/my setup.exe", ""), platform::vbYes, site + "/my setup.exe", {}},
      {"FileLink", ask(site + "/setup.exe", ""), platform::vbYes, site + "/setup.exe", {}},
  };
  for (const auto& c : cases) {
    script().launches.clear();
    if (!c.question.isEmpty()) script().answer(c.question, c.answer);
    click(v, c.link);
    EXPECT_TRUE(script().finished()) << c.link.toStdString();
    if (c.program.isEmpty()) {
      EXPECT_TRUE(script().launches.isEmpty()) << c.link.toStdString();
    } else {
      ASSERT_EQ(script().launches.size(), 1) << c.link.toStdString();
      EXPECT_EQ(script().launches[0].program, c.program);
      EXPECT_EQ(script().launches[0].arguments, c.arguments) << c.link.toStdString();
    }
    EXPECT_EQ(v.currentFile(), doc) << c.link.toStdString();
  }
  ASSERT_EQ(script().prompts.size(), 5);
  EXPECT_EQ(script().prompts[0].defaultButton, platform::vbNo);

  // A document the viewer shows is simply followed.
  script().launches.clear();
  click(v, "TextDoc");
  EXPECT_EQ(v.currentFile(), site + "/readme.txt");
  EXPECT_TRUE(script().launches.isEmpty());
}

TEST_F(ArvoltPreview, PrintsAllPagesOrTheChosenOnes) {
  QString body;
  for (int i = 1; i <= 200; ++i) body += QStringLiteral("<p>Paragraph %1</p>").arg(i);
  frame->OpenFile(scratchFile("long.htm", page("Long", body).toUtf8()));
  TForm_HTMLView* view = refresh();
  ASSERT_NE(view, nullptr);
  QPrinter printer;
  platform::preparePrinter(printer);
  const int pages = view->Viewer()->pageCount(printer);
  ASSERT_GE(pages, 3);

  script().acceptPrintDialog([](platform::PrintDialog& d) {
    EXPECT_TRUE(d.allowPageNumbers);
    EXPECT_EQ(d.fromPage, 1);
    EXPECT_EQ(d.toPage, 1);
    EXPECT_EQ(d.maxPage, 9999);
    d.pageNumbers = true;
    d.fromPage = 2;
    d.toPage = 3;
  });
  view->ui->Print1->trigger();
  platform::testing::PdfDocument pdf = platform::testing::readPdf(platform::printerOutputFile());
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  EXPECT_EQ(pdf.pageCount(), 2);
  EXPECT_FALSE(printed(pdf, "Paragraph 1"));

  // The frame's Print prints the active preview, every page when no range is chosen.
  script().acceptPrintDialog();
  frame->ui->cmdPrint->trigger();
  pdf = platform::testing::readPdf(platform::printerOutputFile());
  ASSERT_TRUE(pdf.ok) << pdf.error.toStdString();
  EXPECT_EQ(pdf.pageCount(), pages);
  EXPECT_TRUE(printed(pdf, "Paragraph 1"));
  EXPECT_TRUE(printed(pdf, "Paragraph 200"));
}

TEST_F(ArvoltPreview, TheBrowserMenuListsTheHistory) {
  // Asked for a file and cancelled: an empty preview, and no Browser menu while it is active.
  script().cancelFileDialog();
  frame->ui->Open2->trigger();
  TForm_HTMLView* view = Form_HTMLView;
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(frame->ActiveMDIChild(), childOf(view));
  EXPECT_FALSE(inMenuBar(view->BrowserMenu()));
  EXPECT_FALSE(frame->ui->Browser1->menuAction()->isVisible());

  QStringList files;
  for (const char* name : {"p1.htm", "p2.htm", "r&d.htm", "p4.htm", "p5.htm", "p6.htm", "p7.htm"})
    files << scratchFile(name, page(name, "<p>x</p>").toUtf8());
  for (const QString& f : files) view->ShowDocument(f);
  EXPECT_TRUE(inMenuBar(view->BrowserMenu()));
  ASSERT_EQ(view->HistoryItems.size(), 6);
  const QStringList history = view->Viewer()->history();
  ASSERT_EQ(history.size(), 6);
  EXPECT_EQ(history[0], files[6]);
  for (int k = 0; k < 6; ++k) {
    EXPECT_TRUE(view->HistoryItems[k]->isVisible());
    EXPECT_EQ(view->HistoryItems[k]->text(), QString(history[k]).replace("&", "&&"));
    EXPECT_EQ(view->HistoryItems[k]->isChecked(), k == 0);
  }
  view->HistoryItems[4]->trigger();
  EXPECT_EQ(view->Viewer()->currentFile(), files[2]);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(view->HistoryItems[k]->isChecked(), k == 4) << k;
  EXPECT_TRUE(view->ui->BackButton->isEnabled());
  EXPECT_TRUE(view->ui->FwdButton->isEnabled());
  EXPECT_EQ(view->windowTitle(), "r&d.htm");
}

TEST_F(ArvoltPreview, OpenShowsAChosenDocumentAndForgetsTheEditor) {
  TEditForm* editor = frame->OpenFile(scratchFile("a.htm", page("A", "a").toUtf8()));
  TForm_HTMLView* view = refresh();
  ASSERT_EQ(frame->GetViewerEditor(), editor);
  const QString other = scratchFile("other.html", page("Other page", "o").toUtf8());
  script().chooseFile(other, [&](const platform::FileDialog& d) {
    EXPECT_EQ(d.title, "Open HTML document");
    EXPECT_EQ(d.filter, frame->FSettings->DocFilter);
    EXPECT_EQ(d.defaultExt, frame->FSettings->DocExt);
  });
  view->ui->Open1->trigger();
  EXPECT_EQ(view->Viewer()->currentFile(), other);
  EXPECT_EQ(view->windowTitle(), "other.html [Other page]");
  EXPECT_EQ(view->DocumentFile(), other);
  EXPECT_FALSE(view->ShowsTempFile());
  EXPECT_EQ(frame->GetViewerEditor(), nullptr);
}

TEST_F(ArvoltPreview, ImagesCanBeSwitchedOff) {
  frame->OpenFile(scratchFile("a.htm", page("A", "a").toUtf8()));
  TForm_HTMLView* view = refresh();
  EXPECT_TRUE(view->ui->ShowImages->isChecked());
  view->ui->ShowImages->trigger();
  EXPECT_FALSE(view->Viewer()->viewImages());
  EXPECT_FALSE(view->ui->ShowImages->isChecked());
  view->ui->ShowImages->trigger();
  EXPECT_TRUE(view->Viewer()->viewImages());
  EXPECT_TRUE(view->ui->ShowImages->isChecked());
}

TEST_F(ArvoltPreview, TheActivePreviewTakesTheFramesButtonsAndBrowserMenu) {
  TEditForm* editor = frame->OpenFile(scratchFile("a.htm", page("A", "a").toUtf8()));
  TForm_HTMLView* view = refresh();
  EXPECT_FALSE(frame->ui->BrowserBtn->isEnabled());
  EXPECT_FALSE(frame->ui->BrowserBtn2->isEnabled());
  EXPECT_FALSE(frame->ui->BSB->isEnabled());
  EXPECT_EQ(frame->ui->ReloadSB->toolTip(), "Edit HTML Document");
  EXPECT_EQ(frame->ui->cmdRefreshIntViewer->text(), "Edit Document");
  EXPECT_TRUE(inMenuBar(view->BrowserMenu()));
  EXPECT_FALSE(frame->ui->Browser1->menuAction()->isVisible());

  frame->ui->MDIArea->setActiveSubWindow(frame->ChildWindowOf(editor));
  EXPECT_TRUE(frame->ui->BrowserBtn->isEnabled());
  EXPECT_EQ(frame->ui->ReloadSB->toolTip(), "Refresh HTML Viewer");
  EXPECT_FALSE(inMenuBar(view->BrowserMenu()));
  EXPECT_TRUE(frame->ui->Browser1->menuAction()->isVisible());

  // Closed, the preview is gone; the next preview makes a new one.
  refresh();
  EXPECT_TRUE(childOf(view)->close());
  processEvents();
  EXPECT_EQ(Form_HTMLView, nullptr);
  EXPECT_EQ(frame->GetViewerEditor(), nullptr);
  EXPECT_TRUE(frame->ui->Browser1->menuAction()->isVisible());
  EXPECT_EQ(frame->ActiveEditor(), editor);
  TForm_HTMLView* again = refresh();
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(frame->MDIChildCount(), 2);
}

TEST_F(ArvoltPreview, ARefreshKeepsThePlaceAndTheHistory) {
  QString body;
  for (int i = 1; i <= 200; ++i) body += QStringLiteral("<p>Line %1</p>").arg(i);
  TEditForm* editor = frame->OpenFile(scratchFile("long.htm", page("Long", body).toUtf8()));
  TForm_HTMLView* view = refresh();
  platform::HtmlView& v = *view->Viewer();
  ASSERT_GT(v.scrollRange(), 400);
  v.setScrollPosition(400);
  frame->ui->MDIArea->setActiveSubWindow(frame->ChildWindowOf(editor));
  editor->InsertText("<p>New first line</p>");
  refresh();
  EXPECT_EQ(v.scrollPosition(), 400);
  EXPECT_EQ(v.history().size(), 1);
  EXPECT_NE(v.document()->find("New first line").position(), -1);
}

}  // namespace
}  // namespace arvolt32
