// The anchor tag's property dialog (TForm_AP): the link target (HREF) or the anchor name (NAME) in one
// box whose attribute the type list chooses, and the target window (TARGET).

#include <QComboBox>

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_anchp.h"

namespace arvolt32 {
namespace {

// With "Name" chosen the boxes and buttons that only a link uses are disabled.
void TypeLBChange(TTagDialog& d) {
  const bool link = d.control<QComboBox>(QStringLiteral("TypeLB"))->currentText() == QLatin1String("HRef");
  for (const char* name : {"SpeedButton1", "SpeedButton2", "TargetEdit", "TargetLabel", "Button1"})
    d.control(QLatin1String(name))->setEnabled(link);
}

void chooseType(TTagDialog& d, const QString& type) {
  auto* list = d.control<QComboBox>(QStringLiteral("TypeLB"));
  list->setCurrentIndex(list->findText(type));
  TypeLBChange(d);
}

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 28;
  s.FirstFocus = QStringLiteral("LinkEdit");
  // HREF and NAME share the link box and one slot; the name written is the type list's text.
  TAttr href = textAttr(QStringLiteral("HREF"), QStringLiteral("LinkEdit"));
  href.NameFrom = QStringLiteral("TypeLB");
  href.AfterRead = [](TTagDialog& d) { chooseType(d, QStringLiteral("HRef")); };
  TAttr name = textAttr(QStringLiteral("NAME"), QStringLiteral("LinkEdit"));
  name.Slot = 0;
  name.AfterRead = [](TTagDialog& d) { chooseType(d, QStringLiteral("Name")); };
  s.Attrs = {href, name, textAttr(QStringLiteral("TARGET"), QStringLiteral("TargetEdit"))};
  s.WriteOrder = {0, 2};
  s.Buttons = {{QStringLiteral("Button1"), TButtonAction::HrefBuilder, QStringLiteral("LinkEdit")},
               {QStringLiteral("SpeedButton1"), TButtonAction::FileButton, QStringLiteral("LinkEdit")},
               {QStringLiteral("SpeedButton2"), TButtonAction::FileButton, QStringLiteral("TargetEdit")}};
  s.OnCreate = [](TTagDialog& d) {
    QObject::connect(d.control<QComboBox>(QStringLiteral("TypeLB")), &QComboBox::activated, &d,
                     [&d] { TypeLBChange(d); });
  };
  return s;
}

}  // namespace

bool EditATag(TagBuffer& Buffer, bool LowerCase) { return runTagEditor<Ui::TForm_AP>(spec(), Buffer, LowerCase); }

}  // namespace arvolt32
