/*
 * A dialog for one hot spot's link address. The address lives in the HRefE box, which hRef and
 * setHRef read and write. The user can type it, take it from the HREF builder run as a modal
 * dialog, or pick a file whose name is then made relative with RelativeFileName. OK and Cancel
 * close the dialog with mrOk and mrCancel.
 */
#include "tags/Av2_imgp.h"

#include <QDir>
#include <QStyle>

#include "app/H_utils.h"
#include "platform/dialogs/commondialogs.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/windows/handlers.h"
#include "tags/ChooserFolder.h"
#include "tags/H_hrefb.h"
#include "ui_Av2_imgp.h"

namespace arvolt32 {

TForm_Imgp::TForm_Imgp(QWidget* parent) : THelpDialog(parent), ui(std::make_unique<Ui::TForm_Imgp>()) {
  ui->setupUi(this);
  ui->SpeedButton1->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  ui->SpeedButton1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  // The builder and file buttons go through platform::guarded. OK and Cancel connect straight to
  // done().
  connect(ui->Button1, &QToolButton::clicked, this, platform::guarded([this] { Button1Click(); }));
  connect(ui->SpeedButton1, &QToolButton::clicked, this, platform::guarded([this] { SpeedButton1Click(); }));
  connect(ui->OkButton, &QPushButton::clicked, this, [this] { done(platform::mrOk); });
  connect(ui->CancelButton, &QPushButton::clicked, this, [this] { done(platform::mrCancel); });
  // The window is locked at its laid-out size, grown to at least its minimum size hint.
  setFixedSize(size().expandedTo(minimumSizeHint()));
}

TForm_Imgp::~TForm_Imgp() = default;

QString TForm_Imgp::hRef() const { return ui->HRefE->text(); }
void TForm_Imgp::setHRef(const QString& HRef) { ui->HRefE->setText(HRef); }

void TForm_Imgp::Button1Click() {
  TForm_RefB builder;
  // Only an accepted builder replaces the address. Focus returns to the box either way.
  if (platform::execModal(builder) == platform::mrOk) ui->HRefE->setText(builder.url());
  ui->HRefE->setFocus();
}

void TForm_Imgp::SpeedButton1Click() {
  platform::FileDialog d;
  d.mode = platform::FileDialog::Mode::Open;
  d.title = QStringLiteral("Select File");
  d.filter = QStringLiteral("HTML Files (*.htm)|*.htm|All Files|*.*");
  d.initialDir = chooserFolder();
  // A cancelled chooser leaves the box as it was.
  if (!platform::runFileDialog(d)) return;
  ui->HRefE->setText(RelativeFileName(d.fileName));
  ui->HRefE->setFocus();
}

}  // namespace arvolt32
