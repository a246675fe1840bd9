#include "frmFind.h"

#include <QFocusEvent>
#include <QRadioButton>
#include <QScreen>

#include "nimbrel.h"
#include "ui_frmFind.h"

namespace nimbrel {

frmFind::frmFind(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::frmFind>()) {
  ui->setupUi(this);
  setUpDialog(*this, owner, 2070, 2730);
  optDirection = {ui->optDirection_0, ui->optDirection_1};
  for (QRadioButton* option : optDirection) option->installEventFilter(this);
  connect(ui->cmdFind, &QPushButton::clicked, this, &frmFind::cmdFind_Click);
  connect(ui->cmdcancel, &QPushButton::clicked, this, &frmFind::cmdcancel_Click);
}

frmFind::~frmFind() = default;

void frmFind::showFor(const std::optional<Search>& last) {
  if (last && ui->txtEdit->text().isEmpty()) {
    ui->txtEdit->setText(last->text);
    optDirection[last->down ? 1 : 0]->setChecked(true);
    ui->chkCase->setChecked(last->matchCase);
  }
  show();
  raise();
  activateWindow();
  ui->txtEdit->setFocus();
  ui->txtEdit->selectAll();
}

Search frmFind::currentSearch() const {
  return Search{ui->txtEdit->text(), optDirection[1]->isChecked(), ui->chkCase->isChecked()};
}

void frmFind::keepClearOf(const QRect& place) {
  const QRect frame = frameGeometry();
  if (!isVisible() || !frame.intersects(place)) return;
  const QScreen* on = screen();
  const QRect room = on ? on->availableGeometry() : QRect();
  const int gap = 4;
  QPoint to(frame.left(), place.bottom() + 1 + gap);  // below the match, or else above it
  if (room.isValid() && to.y() + frame.height() > room.bottom() + 1) to.setY(place.top() - gap - frame.height());
  if (room.isValid() && to.y() < room.top()) return;  // no room either side: it stays where the user sees it
  move(pos() + (to - frame.topLeft()));
}

void frmFind::cmdFind_Click() {
  const Search search = currentSearch();
  if (search.text.isEmpty()) return;
  Q_EMIT findRequested(search);
}

void frmFind::cmdcancel_Click() { hide(); }

bool frmFind::eventFilter(QObject* watched, QEvent* event) {
  // The directions are one stop for Tab and Shift+Tab, which lands on the one that is chosen (Qt would
  // land on the first), so that Space or an arrow key starts from the choice the user sees.
  if (event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    auto* option = qobject_cast<QRadioButton*>(watched);
    if (option && !option->isChecked() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)) {
      for (QRadioButton* chosen : optDirection)
        if (chosen->isChecked()) chosen->setFocus(reason);
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace nimbrel
