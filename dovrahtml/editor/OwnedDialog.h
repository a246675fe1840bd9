#pragma once
// A window of the program that stands beside the main window without blocking it (Find, Replace, the
// settings, the tag and tool windows). Put away while it is the active one, it hands the activation
// back to the window that was active when it was shown (the main window, or the dialog whose "Choose
// Color" showed the colour picker), else to the main window, as an owned window does on the original
// platform: the keys go on where the user was, and the document's selection shows again.
//
// Its own access keys (Alt and the underlined letter of a button or of a label's control) are its own;
// Alt and any other letter does nothing in it, as in a dialog: the menus of the main window do not open
// over the window the user is in. The main window's other keys still reach the main window from it.

#include <QDialog>
#include <QPointer>

class QKeyEvent;

namespace dovrahtml {

class Document;

class OwnedDialog : public QDialog {
 public:
  void setVisible(bool visible) override;

 protected:
  // `document` is the main window's: it takes the activation back.
  OwnedDialog(Document& document, QWidget* parent);

  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;

 private:
  // The shown controls of this window whose access key the key is (disabled ones too).
  QList<QWidget*> accessKeyOwners(const QKeyEvent& key) const;
  // What the access key does: the one control's click (a label's: its control takes the focus), or
  // with several the focus to the next of them.
  void pressAccessKey(const QList<QWidget*>& owners);

  Document& document_;
  QPointer<QWidget> opener_;
};

}  // namespace dovrahtml
