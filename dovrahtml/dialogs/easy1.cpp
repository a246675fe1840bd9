#include "dialogs/easy1.h"

#include "platform/base/twips.h"
#include "platform/windows/handlers.h"

namespace dovrahtml {

easy1::easy1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  lists_ = new FolderLists(ui.Drive1, ui.Dir1, ui.File1, this);
  // Load: every list at the root of the system's volume.
  lists_->setFolder(QStringLiteral("/"));
  // A file chosen by a click or the arrow keys; the focus coming into the list chooses none, and a new
  // folder or pattern leaves none chosen.
  connect(ui.File1, &QListWidget::itemSelectionChanged, this, [this] {
    if (lists_->fileName().isEmpty()) ui.Command1->setEnabled(false);
    else File1_Click();
  });
  setUpWindow(Border::Fixed, ui.Command1, [this] { Command1_Click(); }, ui.Command2);
  move(platform::twipsPoint(1995, 1440));
}

void easy1::File1_Click() {
  ui.Text1->setText(pathInFolder(lists_->folder(), lists_->fileName()));
  ui.Command1->setEnabled(true);
}

QString easy1::anchor() const {
  return QStringLiteral("<A HREF=\"") + pathInFolder(lists_->folder(), lists_->fileName()) + QStringLiteral("\">") +
         ui.Text1->text() + QStringLiteral("</A>");
}

void easy1::Command1_Click() { insert(anchor()); }

}  // namespace dovrahtml
