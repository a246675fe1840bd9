#include "dialogs/browse1.h"

#include "platform/base/twips.h"
#include "platform/windows/handlers.h"

namespace dovrahtml {

namespace {

// What "I&nsert" writes around the quoted target, by the option chosen.
struct ReferenceKind {
  QRadioButton* Ui::browse1::*option;
  const char* opening;
  const char* closing;
};
const ReferenceKind kKinds[] = {
    {&Ui::browse1::Option1, "<A HREF=", "></A>"},
    {&Ui::browse1::Option2, "<IMG SRC=", ">"},
    {&Ui::browse1::Option3, "<EMBED SRC=", ">"},
    {&Ui::browse1::Option4, "<BGSOUND SRC=", ">"},
};

// The ready-made searches.
struct ReadyMade {
  QPushButton* Ui::browse1::*button;
  const char* pattern;
};
const ReadyMade kSearches[] = {
    {&Ui::browse1::Command8, "*.htm;*.html;*.shtml"},
    {&Ui::browse1::Command5, "*.jpg;*.gif;*.png;*.bmp"},
    {&Ui::browse1::Command6, "*.wav;*.ra;*.mid"},
    {&Ui::browse1::Command7, "*.avi;*.mov;*.mpeg"},
};

// The folder both lists start at and go back to: the root of the system's volume.
const QString kRoot = QStringLiteral("/");

}  // namespace

browse1::browse1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  lists_ = new FolderLists(ui.Drive1, ui.Dir1, ui.File1, this);
  // Load: the file list starts empty, the lists at the root.
  ui.File1->setMask(QStringLiteral("*.scvdkuy384dc44"));
  lists_->setFolder(kRoot);
  ui.SSTab1->setCurrentIndex(1);

  setUpWindow(Border::Fixed, ui.Command1, [this] { Command1_Click(); }, ui.Command4);
  // A reference needs a file: "I&nsert" waits until one is chosen in the list.
  ui.Command1->setEnabled(false);
  connect(ui.File1, &QListWidget::itemSelectionChanged, this,
          [this] { ui.Command1->setEnabled(!lists_->fileName().isEmpty()); });
  connect(ui.Command4, &QAbstractButton::clicked, this, [this] { focusEditor(); });
  connect(ui.search, &QAbstractButton::clicked, this, platform::guarded([this] { search_Click(); }));
  connect(ui.Command3, &QAbstractButton::clicked, this, platform::guarded([this] { Command3_Click(); }));
  for (const ReadyMade& r : kSearches) {
    const QString pattern = QLatin1String(r.pattern);
    connect(ui.*r.button, &QAbstractButton::clicked, this, platform::guarded([this, pattern] { findAll(pattern); }));
  }
  move(platform::twipsPoint(1950, 900));
}

void browse1::search_Click() {
  // The list is read again even when the pattern has not changed.
  ui.File1->setMask(kNoFiles);
  ui.File1->setMask(ui.Text1->text());
}

void browse1::findAll(const QString& pattern) {
  ui.Text1->setText(pattern);
  search_Click();
}

QString browse1::reference() const {
  const ReferenceKind* kind = &kKinds[0];
  for (const ReferenceKind& k : kKinds)
    if ((ui.*k.option)->isChecked()) kind = &k;
  const QString name = lists_->fileName();
  const QString target = ui.Check1->isChecked() ? pathInFolder(lists_->folder(), name) : name;
  return QLatin1String(kind->opening) + QLatin1Char('"') + target + QLatin1Char('"') + QLatin1String(kind->closing);
}

void browse1::Command1_Click() { insert(reference()); }

void browse1::Command3_Click() {
  ui.File1->setMask(kNoFiles);
  lists_->setFolder(kRoot);
}

void browse1::Command4_Click() {
  hide();
  focusEditor();
}

void browse1::reject() { Command4_Click(); }

}  // namespace dovrahtml
