/*
 * Edits the palette item list of type TObjectlist in place. A tab set picks a group, FillToolList
 * lists that group's items, and each list line holds a pointer to its item. Clicking a line copies
 * the item into the panel and sets CurrentItem. Add and Edit enable the panel through EditBtns and
 * lock the list, the tabs and the list buttons, so CurrentItem cannot change during an edit. The
 * panel's Ok writes the panel back into CurrentItem. Cancel, or closing the dialog while editing,
 * deletes an item that was added but not confirmed; otherwise the item is left untouched.
 */
#include "app/Av2_Tool.h"

#include <QDateTime>
#include <QListWidget>
#include <QPlainTextDocumentLayout>

#include "app/FrameWindows.h"
#include "app/HTagDef.h"
#include "platform/base/vbformat.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/text/textdocument.h"
#include "platform/windows/handlers.h"
#include "ui_Av2_Tool.h"

namespace arvolt32 {
namespace {

// The index of "All" in kTabs.
constexpr int kAllTab = 5;
const QStringList kTabs = {QStringLiteral("Doc"),  QStringLiteral("Text"),   QStringLiteral("Form"),
                           QStringLiteral("List"), QStringLiteral("Custom"), QStringLiteral("All")};

// The line's data is a pointer into TagList; a null line gives no item.
THTag* itemOf(const QListWidgetItem* line) {
  return line ? static_cast<THTag*>(line->data(Qt::UserRole).value<void*>()) : nullptr;
}

}  // namespace

// Runs the dialog modally. With no list, nothing is shown.
void runPaletteEditor(TObjectlist* TagList) {
  if (!TagList) return;
  TToolEd editor(TagList);
  platform::execModal(editor);
}

TToolEd::TToolEd(TObjectlist* TagList, QWidget* parent)
    : QDialog(parent), TagList(TagList), ui(std::make_unique<Ui::TToolEd>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  ui->TabSet1->setTabs(kTabs);
  // The item panel's Test, Ok and Cancel show only while an item is added or edited; their room is kept
  // while they are hidden, so that the window and its controls stay where they are when they show.
  for (QWidget* w : {ui->Testbtn, ui->OkBtn, ui->CancelBtn}) {
    QSizePolicy policy = w->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    w->setSizePolicy(policy);
  }
  // The document is a child of the text box. A QPlainTextEdit needs a QPlainTextDocumentLayout on
  // any document given to it.
  code_ = new platform::TextDocument(ui->CodeM);
  code_->setDocumentLayout(new QPlainTextDocumentLayout(code_));
  ui->CodeM->setDocument(code_);

  using platform::guarded;
  const auto on = [this](QPushButton* b, auto handler) { connect(b, &QPushButton::clicked, this, guarded(handler)); };
  on(ui->Addbtn, [this] { AddbtnClick(); });
  on(ui->DeleteBtn, [this] { DeleteBtnClick(); });
  on(ui->EditBtn, [this] { EditBtnClick(); });
  on(ui->Testbtn, [this] { TestbtnClick(); });
  on(ui->OkBtn, [this] { OkBtnClick(); });
  on(ui->CancelBtn, [this] { CancelBtnClick(); });
  // The application-level Ok and Cancel go through done, so an edit still open is dropped first.
  on(ui->AppOKBtn, [this] { done(platform::mrOk); });
  on(ui->AppCancelBtn, [this] { done(platform::mrCancel); });
  connect(ui->ToolLB, &QListWidget::itemClicked, this, guarded([this] { ToolLBClick(); }));
  connect(ui->ToolLB, &QListWidget::itemDoubleClicked, this, guarded([this] { EditBtnClick(); }));
  connect(ui->TabSet1, &TTabSet::OnChange, this,
          [this](int tab) { platform::runHandler([&] { TabSet1Change(tab); }); });
  // Typed letters are made upper case.
  connect(ui->TagNameE, &QLineEdit::textEdited, this, [this](const QString& text) {
    const QString upper = text.toUpper();
    if (upper == text) return;
    // setText moves the caret to the end, so it is put back where it was.
    const int caret = ui->TagNameE->cursorPosition();
    ui->TagNameE->setText(upper);
    ui->TagNameE->setCursorPosition(caret);
  });
  FormCreate();
}

TToolEd::~TToolEd() = default;

void TToolEd::FormCreate() {
  EditBtns(false);
  ui->TabSet1->setTabIndex(kAllTab);  // lists every item
  FillToolList(ui->TabSet1->tabIndex());
  ui->DeleteBtn->setEnabled(false);
  ui->EditBtn->setEnabled(false);
}

void TToolEd::FillToolList(int Group) {
  ui->ToolLB->clear();
  for (int i = 0; i < TagList->Count(); ++i) {
    THTag* item = TagList->Items(i);
    // Example: Group 2 lists items of group 2 and items of group -1, and skips group 3. Group 5
    // fails Group <= 4, so it lists everything. Group -1 lists only negative groups.
    if (item->Group != Group && Group <= 4 && item->Group >= 0) continue;
    auto* line = new QListWidgetItem(item->Name, ui->ToolLB);
    // The line stores the item's pointer, so it stays valid only until that item is deleted.
    line->setData(Qt::UserRole, QVariant::fromValue(static_cast<void*>(item)));
  }
}

void TToolEd::ShowTagItem(THTag* Item) {
  ui->TagNameE->setText(Item->Name);
  // A group outside the box's entries leaves nothing chosen.
  ui->GroupLB->setCurrentIndex(Item->Group >= 0 && Item->Group < ui->GroupLB->count() ? Item->Group : -1);
  // The item's text with its own line ends; lines typed into it end with CR LF.
  code_->setText(Item->Code);
  code_->setTypedLineEnd(platform::LineEnd::CRLF);
  // This is the baseline that OkBtnClick compares against.
  shownCode_ = code_->textWithLineEnds();
  ui->EndTagCB->setChecked(Item->EndTag);
  ui->BreakCB->setChecked(Item->Break);
  ui->CustomCB->setChecked(Item->Custom);
  ui->DateTimeCB->setChecked(Item->Spare);
  CurrentItem = Item;
}

void TToolEd::EditBtns(bool On) {
  editing_ = On;
  ui->Panel1->setEnabled(On);
  ui->Panel1->setFrameShadow(On ? QFrame::Raised : QFrame::Sunken);
  for (QWidget* w :
       {static_cast<QWidget*>(ui->Addbtn), static_cast<QWidget*>(ui->DeleteBtn), static_cast<QWidget*>(ui->EditBtn),
        static_cast<QWidget*>(ui->ToolLB), static_cast<QWidget*>(ui->TabSet1)})
    w->setEnabled(!On);
  for (QWidget* w : {ui->Testbtn, ui->OkBtn, ui->CancelBtn}) w->setVisible(On);
}

// The list was refilled and nothing in it is selected, so Delete and Edit wait for a click.
void TToolEd::TabSet1Change(int NewTab) {
  FillToolList(NewTab);
  ui->DeleteBtn->setEnabled(false);
  ui->EditBtn->setEnabled(false);
}

void TToolEd::ToolLBClick() {
  THTag* item = itemOf(ui->ToolLB->currentItem());
  if (!item) return;
  ShowTagItem(item);
  ui->DeleteBtn->setEnabled(true);
  ui->EditBtn->setEnabled(true);
}

void TToolEd::EditBtnClick() {
  if (!CurrentItem) return;
  EditBtns(true);
  Adding = false;
}

void TToolEd::AddbtnClick() {
  // TagList owns the new item; only the raw pointer is kept here. The new item is not listed until
  // it is confirmed.
  auto item = std::make_unique<THTag>();
  THTag* added = item.get();
  TagList->Add(std::move(item));
  ShowTagItem(added);
  Adding = true;
  const int tab = ui->TabSet1->tabIndex();
  // The new item's group starts as the current tab. A tab beyond the box's entries, such as All in
  // a shorter box, leaves no group chosen.
  ui->GroupLB->setCurrentIndex(tab >= 0 && tab < ui->GroupLB->count() ? tab : -1);
  EditBtns(true);
  ui->TagNameE->setFocus();
}

void TToolEd::OkBtnClick() {
  EditBtns(false);
  ui->TabSet1->setTabIndex(-1);
  THTag* item = CurrentItem;
  if (!item) return;
  // The name is cut to MaxText characters.
  const QString name = ui->TagNameE->text().left(THTag::MaxText);
  if (item->Name != name) item->Name = name;
  // With no group chosen this is -1, a negative group that FillToolList lists on every tab.
  item->Group = ui->GroupLB->currentIndex();
  // An item's text that was not edited stays as it was, byte for byte.
  const QString code = code_->textWithLineEnds();
  if (code != shownCode_) item->Code = code.left(THTag::MaxText);
  item->EndTag = ui->EndTagCB->isChecked();
  item->Break = ui->BreakCB->isChecked();
  item->Custom = ui->CustomCB->isChecked();
  item->Spare = ui->DateTimeCB->isChecked();
  // The list shows the item's group; it is filled again even when that tab was already chosen, so that
  // it shows the item as it now is.
  const int tab = item->Group >= 0 && item->Group <= 4 ? item->Group : -1;
  if (ui->TabSet1->tabIndex() != tab) ui->TabSet1->setTabIndex(tab);
  else TabSet1Change(tab);
  // Selects the first line whose name matches exactly, which is the first one when names repeat.
  const QList<QListWidgetItem*> lines = ui->ToolLB->findItems(item->Name, Qt::MatchExactly);
  if (!lines.isEmpty()) ui->ToolLB->setCurrentItem(lines.first());
}

void TToolEd::CancelBtnClick() {
  EditBtns(false);
  // An edit cancelled from Edit writes nothing, because the item is only changed in OkBtnClick.
  if (Adding && CurrentItem) {
    // Delete frees the item, so the pointer must not be used after this.
    TagList->Delete(TagList->IndexOf(CurrentItem));
    // The panel no longer stands for an item: nothing is left to delete or edit.
    CurrentItem = nullptr;
    Adding = false;
    ui->DeleteBtn->setEnabled(false);
    ui->EditBtn->setEnabled(false);
  }
}

void TToolEd::DeleteBtnClick() {
  if (!CurrentItem) return;
  // Any answer other than Yes, including closing the box, keeps the item.
  if (platform::MessageDlg(QStringLiteral("Delete ") + CurrentItem->Name + QStringLiteral(" tag ?"),
                           platform::mtInformation, platform::mbYes | platform::mbNo) != platform::mrYes)
    return;
  TagList->Delete(TagList->IndexOf(CurrentItem));
  CurrentItem = nullptr;
  ui->DeleteBtn->setEnabled(false);
  ui->EditBtn->setEnabled(false);
  // The list is refilled because one of its lines pointed at the freed item.
  FillToolList(ui->TabSet1->tabIndex());
}

QString TToolEd::testText() const {
  const QString code = code_->textWithLineEnds();
  // Custom wins over date and time, which wins over the tag form. Example: name B with Break and
  // EndTag set gives "<B> .... " then CR LF, then "</B>".
  if (ui->CustomCB->isChecked()) return code;
  if (ui->DateTimeCB->isChecked()) return platform::FormatDateTime(code, QDateTime::currentDateTime());
  const QString name = ui->TagNameE->text();
  QString text = QStringLiteral("<") + name + QStringLiteral("> .... ");
  if (ui->BreakCB->isChecked()) text += QStringLiteral("\r\n");
  if (ui->EndTagCB->isChecked()) text += QStringLiteral("</") + name + QStringLiteral(">");
  return text;
}

void TToolEd::TestbtnClick() { platform::ShowMessage(testText()); }

void TToolEd::done(int result) {
  if (editing_) {
    // An unconfirmed added item is deleted from the list. An unconfirmed edit only leaves editing
    // mode, so the item keeps its old values.
    if (Adding) CancelBtnClick();
    else EditBtns(false);
  }
  QDialog::done(result);
}

}  // namespace arvolt32
