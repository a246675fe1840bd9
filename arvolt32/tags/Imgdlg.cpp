#include "tags/Imgdlg.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QPainter>
#include <QPixmap>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <cmath>

#include "platform/dialogs/prompts.h"
#include "platform/help/htmlview.h"
#include "platform/windows/handlers.h"
#include "tags/ChooserFolder.h"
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
    const int room = std::max(label_->contentsRect().width() - 2 * std::max(label_->margin(), 0), 0);
    const QFontMetrics fm = label_->fontMetrics();
    // The eliding measures the characters' advance; the text as the label draws it may reach a pixel or
    // two further (a glyph's overhang), so the path is cut shorter until what is drawn fits.
    const auto drawnWidth = [&](const QString& text) {
      return fm.boundingRect(QRect(0, 0, 100000, 100000), Qt::AlignLeft | Qt::AlignTop | Qt::TextExpandTabs, text)
          .width();
    };
    int width = room;
    QString shown = fm.elidedText(path_, Qt::ElideMiddle, width);
    while (width > 0 && drawnWidth(shown) > room) shown = fm.elidedText(path_, Qt::ElideMiddle, --width);
    label_->setText(shown);
  }
  QLabel* label_;
  QString path_;
};

// Shows each folder of the folder list whole: a name wider than the list goes on over as many lines as it
// needs (between words where it can, else anywhere), each line beginning where the name begins, rather
// than being cut at the list's edge. The list then never scrolls sideways.
class WrappedFolderNames final : public QStyledItemDelegate {
 public:
  explicit WrappedFolderNames(QListView* list) : QStyledItemDelegate(list), list_(list) {
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setResizeMode(QListView::Adjust);
    list->setItemDelegate(this);
  }

  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const QSize whole = QStyledItemDelegate::sizeHint(option, index);
    const int room = list_->viewport()->width();
    if (whole.width() <= room) return whole;
    opt.rect = QRect(0, 0, room, whole.height());
    const Name name = nameIn(opt);
    QTextLayout layout;
    const int height = lay(name, opt.font, layout);
    return QSize(room, whole.height() + std::max(0, height - opt.fontMetrics.height()));
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem opt = option;
    initStyleOption(&opt, index);
    const Name name = nameIn(opt);
    // The item without its text (its background, selection and icon), then the text, line by line.
    QStyleOptionViewItem bare = opt;
    bare.text.clear();
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
    QTextLayout layout;
    const int height = lay(name, opt.font, layout);
    const QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    painter->save();
    painter->setPen(
        opt.palette.color(group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
    const QPointF at(name.Left, opt.rect.top() + (opt.rect.height() - height) / 2.0);
    for (int i = 0; i < layout.lineCount(); ++i) layout.lineAt(i).draw(painter, at);
    painter->restore();
  }

 private:
  // The name without the blanks that indent it, where it begins and how wide its lines may be.
  struct Name {
    QString Text;
    int Left = 0;
    int Width = 0;
  };
  static Name nameIn(const QStyleOptionViewItem& opt) {
    const QWidget* widget = opt.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    QStyleOptionViewItem bare = opt;
    const QRect text = style->subElementRect(QStyle::SE_ItemViewItemText, &bare, widget);
    qsizetype blanks = 0;
    while (blanks < opt.text.size() && opt.text[blanks] == QLatin1Char(' ')) ++blanks;
    const int indent = opt.fontMetrics.horizontalAdvance(opt.text.left(blanks));
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    Name name;
    name.Text = opt.text.mid(blanks);
    name.Left = text.left() + margin + indent;
    name.Width = std::max(1, opt.rect.right() - margin - name.Left);
    return name;
  }
  // Lays the name out in its width; its height.
  static int lay(const Name& name, const QFont& font, QTextLayout& layout) {
    layout.setText(name.Text);
    layout.setFont(font);
    QTextOption wrap;
    wrap.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(wrap);
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
      line.setLineWidth(name.Width);
      line.setPosition(QPointF(0, y));
      y += line.height();
    }
    layout.endLayout();
    return int(std::ceil(y));
  }

  QListView* list_;
};

}  // namespace

TImgDlg_Form::TImgDlg_Form(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TImgDlg_Form>()) {
  ui->setupUi(this);
  ui->DriveComboBox1->setDirList(ui->DirectoryListBox1);
  ui->DirectoryListBox1->setDriveCombo(ui->DriveComboBox1);
  ui->DirectoryListBox1->setFileList(ui->FileListBox1);
  ui->FilterComboBox1->setFileList(ui->FileListBox1);
  ui->FileListBox1->setMask(QStringLiteral("*.gif"));
  ui->DirectoryListBox1->setDirectory(chooserFolder());
  ui->DriveComboBox1->showDriveOf(ui->DirectoryListBox1->directory());
  new WrappedFolderNames(ui->DirectoryListBox1);
  auto* folderLabel = new PathLabel(ui->DirLabel);
  folderLabel->setPath(ui->DirectoryListBox1->directory());
  ui->Image1->hide();
  ui->Button1->setEnabled(false);

  using platform::guarded;
  connect(ui->DirectoryListBox1, &platform::TDirectoryListBox::directoryChanged, this,
          [folderLabel](const QString& folder) { folderLabel->setPath(folder); });
  connect(ui->FileListBox1, &QListWidget::itemSelectionChanged, this, guarded([this] { FileListBox1Change(); }));
  connect(ui->FilterComboBox1, &QComboBox::currentIndexChanged, this, [this] { showName(); });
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

QString TImgDlg_Form::selectedFile() const { return ui->FileListBox1->fileName(); }

void TImgDlg_Form::FileListBox1Change() {
  const QString name = selectedFile();
  ui->Button1->setEnabled(!name.isEmpty());
  showName();
  if (name.isEmpty() || !QFileInfo(name).isFile()) return;
  const QImage image = platform::loadImageFile(name);
  if (!image.isNull()) {
    ui->Image1->setPixmap(QPixmap::fromImage(image));
    ui->Image1->setFixedSize(image.size());
    width_ = image.width();
    height_ = image.height();
    ui->Dimension->setText(QStringLiteral("%1 x %2").arg(width_).arg(height_));
    ui->Image1->show();
  } else {
    width_ = height_ = 0;
    ui->Dimension->setText(QStringLiteral("0 x 0"));
    ui->Image1->hide();
  }
}

void TImgDlg_Form::setFilter(const QString& filter) {
  ui->FilterComboBox1->setFilter(filter);
  showName();
}

void TImgDlg_Form::showName() {
  const QString name = selectedFile();
  ui->Edit1->setText(name.isEmpty() ? ui->FileListBox1->mask() : QFileInfo(name).fileName());
}

void TImgDlg_Form::PreviewCBClick() {
  ui->ScrollBox1->setVisible(ui->PreviewCB->isChecked());
  if (ui->PreviewCB->isChecked()) FileListBox1Change();
}

void TImgDlg_Form::Button1Click() {
  // The size is read from the file again, so that it is right also with the preview switched off.
  const QImage image = platform::loadImageFile(selectedFile());
  width_ = image.isNull() ? 0 : image.width();
  height_ = image.isNull() ? 0 : image.height();
}

void TImgDlg_Form::FileListBox1DblClick() {
  if (selectedFile().isEmpty()) return;
  Button1Click();
  done(platform::mrOk);
}

}  // namespace arvolt32
