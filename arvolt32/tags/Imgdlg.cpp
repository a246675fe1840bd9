#include "tags/Imgdlg.h"

#include <QDir>
#include <QFileInfo>
#include <QEvent>
#include <QImage>
#include <QLabel>
#include <QPixmap>

#include "platform/errors.h"
#include "platform/htmlview.h"
#include "platform/prompts.h"
#include "ui_Imgdlg.h"

namespace arvolt32 {
namespace {

// Shows a folder's path in a label of whatever width the window gives it: a path too long for the label
// loses its middle to "…", and the whole path shows as the label's tip.
class PathLabel final : public QObject {
 public:
  explicit PathLabel(QLabel* label) : QObject(label), label_(label) { label->installEventFilter(this); }
  void setPath(const QString& path) {
    path_ = path;
    label_->setToolTip(path);
    show();
  }

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange) show();
    return false;
  }

 private:
  void show() {
    const int room = label_->contentsRect().width() - 2 * std::max(label_->margin(), 0);
    label_->setText(label_->fontMetrics().elidedText(path_, Qt::ElideMiddle, std::max(room, 0)));
  }
  QLabel* label_;
  QString path_;
};

}  // namespace

TImgDlg_Form::TImgDlg_Form(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TImgDlg_Form>()) {
  ui->setupUi(this);
  ui->DriveComboBox1->setDirList(ui->DirectoryListBox1);
  ui->DirectoryListBox1->setDriveCombo(ui->DriveComboBox1);
  ui->DirectoryListBox1->setFileList(ui->FileListBox1);
  ui->FilterComboBox1->setFileList(ui->FileListBox1);
  ui->FileListBox1->setMask(QStringLiteral("*.gif"));
  ui->DirectoryListBox1->setDirectory(QDir::currentPath());
  ui->DriveComboBox1->showDriveOf(ui->DirectoryListBox1->directory());
  auto* folderLabel = new PathLabel(ui->DirLabel);
  folderLabel->setPath(ui->DirectoryListBox1->directory());
  ui->Image1->hide();
  ui->Button1->setEnabled(false);

  using platform::guarded;
  connect(ui->DirectoryListBox1, &platform::TDirectoryListBox::directoryChanged, this,
          [folderLabel](const QString& folder) { folderLabel->setPath(folder); });
  connect(ui->FileListBox1, &QListWidget::itemSelectionChanged, this, guarded([this] { FileListBox1Change(); }));
  connect(ui->FileListBox1, &QListWidget::itemDoubleClicked, this, guarded([this] { FileListBox1DblClick(); }));
  connect(ui->PreviewCB, &QCheckBox::clicked, this, guarded([this] { PreviewCBClick(); }));
  connect(ui->Button1, &QPushButton::clicked, this, guarded([this] {
            Button1Click();
            done(platform::mrOk);
          }));
  connect(ui->Button2, &QPushButton::clicked, this, [this] { done(platform::mrCancel); });
  setFixedSize(size().expandedTo(minimumSizeHint()));
}

TImgDlg_Form::~TImgDlg_Form() = default;

QString TImgDlg_Form::SelectedFile() const { return ui->FileListBox1->fileName(); }

void TImgDlg_Form::FileListBox1Change() {
  const QString name = SelectedFile();
  ui->Button1->setEnabled(!name.isEmpty());
  ui->Edit1->setText(QFileInfo(name).fileName());
  if (name.isEmpty() || !QFileInfo(name).isFile()) return;
  const QImage image = platform::loadImageFile(name);
  if (!image.isNull()) {
    ui->Image1->setPixmap(QPixmap::fromImage(image));
    ui->Image1->setFixedSize(image.size());
    FWidth = image.width();
    FHeight = image.height();
    ui->Dimension->setText(QStringLiteral("%1 x %2").arg(FWidth).arg(FHeight));
    ui->Image1->show();
  } else {
    FWidth = FHeight = 0;
    ui->Dimension->setText(QStringLiteral("0 x 0"));
    ui->Image1->hide();
  }
}

void TImgDlg_Form::PreviewCBClick() {
  ui->ScrollBox1->setVisible(ui->PreviewCB->isChecked());
  if (ui->PreviewCB->isChecked()) FileListBox1Change();
}

void TImgDlg_Form::Button1Click() {
  // The size is read from the file again, so that it is right also with the preview switched off.
  const QImage image = platform::loadImageFile(SelectedFile());
  FWidth = image.isNull() ? 0 : image.width();
  FHeight = image.isNull() ? 0 : image.height();
}

void TImgDlg_Form::FileListBox1DblClick() {
  if (SelectedFile().isEmpty()) return;
  Button1Click();
  done(platform::mrOk);
}

}  // namespace arvolt32
