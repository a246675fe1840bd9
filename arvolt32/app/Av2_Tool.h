#pragma once
// The palette editor ("ToolBar Editor"): lists the palette items by page, and adds, changes, tests and
// deletes them. It works on the frame's item list itself: a change confirmed with the item panel's Ok
// is made to the item at once, a deletion frees the item at once.

#include <QDialog>
#include <memory>

namespace platform {
class TextDocument;
}

namespace Ui {
class TToolEd;
}

namespace arvolt32 {

class THTag;
class TObjectlist;

class TToolEd : public QDialog {
  Q_OBJECT
 public:
  // FormCreate runs here.
  explicit TToolEd(TObjectlist* TagList, QWidget* parent = nullptr);
  ~TToolEd() override;

 public Q_SLOTS:
  // The editor closes (its Ok, its Cancel or the close box): an edit not confirmed is dropped, and an
  // item added but not confirmed is taken out again.
  void done(int result) override;

 private Q_SLOTS:
  void TabSet1Change(int NewTab);
  void ToolLBClick();
  void EditBtnClick();
  void AddbtnClick();
  void OkBtnClick();
  void CancelBtnClick();
  void DeleteBtnClick();
  void TestbtnClick();

 private:
  void FormCreate();
  // Lists the items of a group (0 to 4), every item for a group above 4, and always the items whose
  // group is negative.
  void FillToolList(int Group);
  void ShowTagItem(THTag* Item);
  // Browsing (false) or editing the item panel (true).
  void EditBtns(bool On);
  // The text the Test button shows for the panel as it stands.
  QString testText() const;

  TObjectlist* const TagList;
  const std::unique_ptr<Ui::TToolEd> ui;
  THTag* CurrentItem = nullptr;
  bool Adding = false;
  bool editing_ = false;
  // The text box's document, which keeps the item's own line ends (lines typed into it end with CR LF).
  platform::TextDocument* code_ = nullptr;
  // The item's text as the box showed it: an item whose text was not changed keeps its own bytes.
  QString shownCode_;
};

}  // namespace arvolt32
