#pragma once
// The internal preview window: a child window of the frame that shows an HTML document as a browser shows
// it (frames, forms, style sheets, scripts), with a small browser around it (history with Back and
// Forward, Open, Print, images on or off, the address under the mouse on the frame's status line). A form
// that the page submits is shown in "Submit Results" instead of being sent. It remembers the editor window
// its document came from, so that Edit Document can return to it. At most one exists; the frame creates it
// on the first preview.

#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <memory>

class QAction;
class QMenu;
class QUrl;

namespace Ui {
class TForm_HTMLView;
}
namespace platform {
class PreviewView;
class TFormStorage;
}  // namespace platform

namespace arvolt32 {

class TEditForm;

class TForm_HTMLView : public QMainWindow {
  Q_OBJECT
 public:
  // FormCreate runs here.
  explicit TForm_HTMLView(QWidget* parent = nullptr);
  ~TForm_HTMLView() override;

  // Shows the file, brings the window to the front and, once the page is shown, names the window after
  // the file and the page's title; the empty name asks for a file instead (Open1Click). Raises when the
  // file cannot be shown.
  void ShowDocument(const QString& FileName);
  // The shown file, or "" when it is the temporary preview file ("arvotmp.htm").
  QString DocumentFile() const;
  bool ShowsTempFile() const;

  // The child window whose document is shown (an editor window, as a rule), or none.
  QWidget* linkedEditor() const { return LinkedEditor; }
  void setLinkedEditor(QWidget* Editor) { LinkedEditor = Editor; }

  QMenu* browserMenu() const;  // merged into the frame's menu bar while the window is active
  // Prints the page shown, asking for the pages first.
  void print();
  // Scrolls the page to the place that line `Line` of a text of `Lines` lines has in it.
  void syncScroll(int Line, int Lines);

 Q_SIGNALS:
  // What the frame follows of the window (it connects them as it makes the window).
  // The window became the frame's active child.
  void activated();
  // Edit Document: the document shown, in its editor window.
  void editDocumentRequested();
  // The address under the mouse, for the frame's status line.
  void hint(const QString& text);

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private Q_SLOTS:
  // Each time the window becomes the frame's active child.
  void FormActivate();
  void Open1Click();
  void Print1Click();
  void ShowImagesClick();
  void FwdBackClick(QObject* Sender);
  void HistoryClick(QObject* Sender);
  void EditDocument1Click();
  void HistoryChange();
  void ProcessingHandler(bool Processing);
  void HotSpotChange(const QString& Address);
  // Links to programs (".exe") are started here, after the user agreed; Handled tells the viewer to leave
  // the link alone. The question comes after the call returns (the viewer waits for Handled).
  void HotSpotClick(const QString& Address, bool& Handled);
  // A form the shown page submitted: "Submit Results", modally.
  void SubmitEvent(const QString& Action, const QString& Method, const QStringList& Results);

 private:
  void FormCreate();
  void updateBackForward(bool popUpToo);
  // The window's caption, where the user sees it: in the title bar of its child window in the frame (and
  // the frame's, while it is maximised), an empty one (a page without a title) too.
  void setCaption(const QString& caption);
  void startLinkedProgram(const QString& Path, const QString& Arguments);

  const std::unique_ptr<Ui::TForm_HTMLView> ui;
  QPointer<QWidget> LinkedEditor;
  QList<QAction*> HistoryItems;
  platform::TFormStorage* FormStorage1 = nullptr;  // owned by the window
  QString failure_;        // why the last navigation failed
  bool showing_ = false;   // ShowDocument is starting to load a file
  QString shownFile_;      // the file ShowDocument loads, until it is shown
};

// The preview window while it exists.
extern TForm_HTMLView* Form_HTMLView;

}  // namespace arvolt32
