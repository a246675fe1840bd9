#pragma once
// The list writer: the dialog "List Item Editor" (TListDialog), in which the user types the items of a new
// list, one per line, and WriteListMarkup, which writes the whole UL or OL element into an editor control
// at the caret, piece by piece. The list is always written in upper case.

#include <QStringList>
#include <memory>

#include "tags/HelpDialog.h"

namespace Ui {
class TListDialog;
}
namespace platform {
class TLEdit;
}

namespace arvolt32 {

// The pieces of the list element for the items and the tag word ("UL" or "OL"), in insertion order.
QStringList listMarkup(const QStringList& Items, const QString& TagWord);

class TListDialog : public THelpDialog {
  Q_OBJECT
 public:
  explicit TListDialog(QWidget* parent = nullptr);
  ~TListDialog() override;

  // The memo's lines, empty ones included, less an empty last line (the text ends with a line break, or
  // the memo is empty).
  QStringList items() const;

 private Q_SLOTS:
  void Button3Click();
  void Button4Click();

 private:
  void FormCreate();

  const std::unique_ptr<Ui::TListDialog> ui;
};

void WriteListMarkup(const TListDialog& Dialog, platform::TLEdit& Editor, const QString& TagWord);

}  // namespace arvolt32
