#pragma once
// A window of the program that stands beside the main window without blocking it (Find, Replace, the
// settings, the tag and tool windows). Put away while it is the active one, it hands the activation
// back to the window that was active when it was shown (the main window, or the dialog whose "Choose
// Color" showed the colour picker), else to the main window, as an owned window does on the original
// platform: the keys go on where the user was, and the document's selection shows again.

#include <QDialog>
#include <QPointer>

namespace dovrahtml {

class Document;

class OwnedDialog : public QDialog {
 public:
  void setVisible(bool visible) override;

 protected:
  // `document` is the main window's: it takes the activation back.
  OwnedDialog(Document& document, QWidget* parent);

 private:
  Document& document_;
  QPointer<QWidget> opener_;
};

}  // namespace dovrahtml
