#include "app/H_submit.h"

#include <QLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionFrame>
#include <algorithm>

#include "platform/windows/handlers.h"
#include "platform/windows/screenfit.h"
#include "ui_H_submit.h"

namespace arvolt32 {

TSubmitForm::TSubmitForm(QWidget* parent) : QDialog(parent), ui(std::make_unique<Ui::TSubmitForm>()) {
  ui->setupUi(this);
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  connect(ui->Button1, &QPushButton::clicked, this, platform::guarded([this] { Button1Click(); }));
}

TSubmitForm::~TSubmitForm() = default;

void TSubmitForm::showResults(const QString& Action, const QString& Method, const QStringList& Results) {
  ui->ActionText->setText(Action);
  ui->MethodText->setText(Method);
  ui->ResultBox->clear();
  // One line per field: a line break in a value (a text area's) shows as a mark.
  static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
  for (const QString& result : Results)
    ui->ResultBox->addItem(QString(result).replace(lineBreak, QStringLiteral("\u21B5")));
  fitToResults();
}

void TSubmitForm::fitToResults() {
  // Grown from its designed size until the list shows every line whole and the boxes the whole action,
  // as far as the screen allows; beyond that the list scrolls.
  layout()->activate();
  QListWidget* list = ui->ResultBox;
  const int frame = 2 * list->frameWidth();
  int rows = 0;
  for (int i = 0; i < list->count(); ++i) rows += list->sizeHintForRow(i);
  const QLineEdit* action = ui->ActionText;
  QStyleOptionFrame box;
  box.initFrom(action);
  const int actionWidth =
      action->style()
          ->sizeFromContents(QStyle::CT_LineEdit, &box,
                             QSize(action->fontMetrics().horizontalAdvance(action->text()) + 4, 0), action)
          .width();
  const QSize room = platform::roomOnScreen(this);
  const int height = std::min(room.height(), this->height() + std::max(0, frame + rows - list->height()));
  // Lines that still do not all fit scroll, beside a scroll bar.
  const bool scrolls = frame + rows > list->height() + (height - this->height());
  const int lines = frame + list->sizeHintForColumn(0) +
                    (scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list) : 0);
  const int width =
      std::min(room.width(), this->width() + std::max({0, lines - list->width(), actionWidth - action->width()}));
  resize(width, height);
}

void TSubmitForm::Button1Click() { accept(); }

}  // namespace arvolt32
