#include "dialogs/easy1.h"

#include "platform/errors.h"
#include "platform/twips.h"

namespace dovrahtml {

easy1::easy1(StartupModule& module) : TagForm(module) {
  lists_ = new FolderLists(ui.Drive1, ui.Dir1, ui.File1, this);
  // Load: every list at the root of the system's volume.
  lists_->setFolder(QStringLiteral("/"));
  connect(ui.File1, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* current) {
    if (current) File1_Click();
  });
  connect(ui.File1, &QListWidget::itemClicked, this, [this] { File1_Click(); });
  setUpWindow(Border::Fixed, ui.Command1, [this] { Command1_Click(); }, ui.Command2);
  move(platform::twipsPoint(1995, 1440));
}

void easy1::File1_Click() {
  ui.Text1->setText(pathInFolder(lists_->folder(), lists_->fileName()));
  ui.Command1->setEnabled(true);
}

QString easy1::Anchor() const {
  return QStringLiteral("<A HREF=\"") + pathInFolder(lists_->folder(), lists_->fileName()) + QStringLiteral("\">") +
         ui.Text1->text() + QStringLiteral("</A>");
}

void easy1::Command1_Click() { insert(Anchor()); }

}  // namespace dovrahtml
