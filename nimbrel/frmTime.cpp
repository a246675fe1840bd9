#include "frmTime.h"

#include <QKeyEvent>
#include <QListWidget>
#include <algorithm>

#include "icons.h"
#include "nimbrel.h"
#include "platform/base/vbformat.h"
#include "platform/files/settings.h"
#include "ui_frmTime.h"

namespace nimbrel {
namespace {
const QString kSection = QStringLiteral("Date/Time");
const QString kKey = QStringLiteral("Format");
}  // namespace

frmTime::frmTime(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::frmTime>()) {
  ui->setupUi(this);
  setUpDialog(*this, parent, 1695, 1800);
  setWindowIcon(programIcon());
  connect(ui->Command1, &QPushButton::clicked, this, &frmTime::Command1_Click);
  connect(ui->Command2, &QPushButton::clicked, this, &frmTime::Command2_Click);
  connect(ui->Command3, &QPushButton::clicked, this, &frmTime::Command3_Click);
  connect(ui->List1, &QListWidget::itemDoubleClicked, this, &frmTime::Command1_Click);
  ui->List1->installEventFilter(this);
  Form_Load();
}

frmTime::~frmTime() = default;

QStringList frmTime::dateTimeLines(const QDateTime& moment) {
  static const char* const formats[] = {
      "mmm dd, yyyy  h:mm AMPM", "Long Date",   "dddd, mmm d, yyyy  h:mm AMPM", "dddd, mmm d, yyyy",
      "mmmm dd, yyyy",           "mmm dd, yyyy", "Medium Date",                  "General Date",
      "yy/mm/dd",                "h:mm AMPM",    "Medium Time",                  "Long Time",
      "h:mm:s",                  "Short Time",
  };
  QStringList lines;
  for (const char* f : formats) lines << platform::formatDate(moment, QString::fromLatin1(f));
  // The list shows "h:mm:s" on the twelve-hour clock, as its neighbours do (14:07:09 reads 2:07:9).
  const QTime t = moment.time();
  const int hour12 = t.hour() % 12 == 0 ? 12 : t.hour() % 12;
  lines[12] = QStringLiteral("%1:%2:%3").arg(hour12).arg(t.minute(), 2, 10, QLatin1Char('0')).arg(t.second());
  return lines;
}

void frmTime::Form_Load() {
  ui->List1->addItems(dateTimeLines(QDateTime::currentDateTime()));
  bool ok = false;
  const int stored = setting(kSection, kKey).trimmed().toInt(&ok);
  if (ok && stored >= 0 && stored < ui->List1->count()) ui->List1->setCurrentRow(stored);
}

void frmTime::Command1_Click() {
  const QList<QListWidgetItem*> selected = ui->List1->selectedItems();
  chosen_ = selected.isEmpty() ? QString() : selected.first()->text();
  accept();
}

void frmTime::Command2_Click() {
  chosen_.clear();
  reject();
}

void frmTime::Command3_Click() {
  const QList<QListWidgetItem*> selected = ui->List1->selectedItems();
  if (selected.isEmpty()) return;
  // The button is an action of its own: a default the store cannot keep is told of at once.
  const platform::SettingsAction settings;
  storeSetting(kSection, kKey, QString::number(ui->List1->row(selected.first())));
}

bool frmTime::eventFilter(QObject* watched, QEvent* event) {
  // While no line is selected the list's caret is on a line it does not show: the first arrow key selects
  // that line (the first) rather than moving on from it, so Down does not pass over the first form.
  if (watched == ui->List1 && event->type() == QEvent::KeyPress && ui->List1->selectedItems().isEmpty()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Down || key == Qt::Key_Up) {
      ui->List1->setCurrentRow(std::max(ui->List1->currentRow(), 0));
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace nimbrel
