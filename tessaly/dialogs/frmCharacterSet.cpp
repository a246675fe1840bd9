/*
 * Binds each entry of kCharacterButtons to the form button of the same name and writes that
 * entry's text when it is clicked. A reference entry replaces the selection with the reference
 * exactly as written; a tag entry wraps the selection in a tag pair that follows the tag case.
 */
#include "dialogs/frmCharacterSet.h"

#include <QPushButton>

#include "ui_frmCharacterSet.h"

namespace tessaly {

// The references are character codes of the Windows Western code page (151 em dash, 133 ellipsis,
// 153 trade mark, 169 copyright); the others are the ASCII codes of the captions.
const CharacterButton kCharacterButtons[30] = {
    {"cmdOpenParen", "&#40;", nullptr},     {"cmdCloseParen", "&#41;", nullptr},
    {"cmdDoubleQuote", "&#34;", nullptr},   {"cmdSingleQuote", "&#39;", nullptr},
    {"cmdPercent", "&#37;", nullptr},       {"cmdForwardSlash", "&#47;", nullptr},
    {"cmdDash", "&#151;", nullptr},         {"cmdEquals", "&#61;", nullptr},
    {"cmdOpenBracket", "&#91;", nullptr},   {"cmdCloseQuote", "&#93;", nullptr},
    {"cmdExclamation", "&#33;", nullptr},   {"cmdDollarSign", "&#36;", nullptr},
    {"cmdAmpersand", "&#38;", nullptr},     {"cmdBackSlash", "&#92;", nullptr},
    {"cmdPlus", "&#43;", nullptr},          {"cmdMinus", "&#45;", nullptr},
    {"cmdAt", "&#64;", nullptr},            {"cmdNumberSign", "&#35;", nullptr},
    {"cmdTilde", "&#126;", nullptr},        {"cmdAsterisk", "&#42;", nullptr},
    {"cmdQuestion", "&#63;", nullptr},      {"cmdEllipse", "&#133;", nullptr},
    {"cmdLess", "&#60;", nullptr},          {"cmdMore", "&#62;", nullptr},
    {"cmdCopyright", "&#169;", nullptr},    {"cmdTrademark", "&#153;", nullptr},
    {"cmdInferior", nullptr, "SUB"},        {"cmdSuperior", nullptr, "SUP"},
    {"cmdUnderline", nullptr, "U"},         {"cmdStrikethru", nullptr, "S"},
};

frmCharacterSet::frmCharacterSet(QWidget* parent)
    : TagDialog(false, parent), ui(std::make_unique<Ui::frmCharacterSet>()) {
  ui->setupUi(this);
  // A name with no matching button in the form is skipped, so that entry gets no handler; `b`
  // refers into the static table, which outlives the dialog.
  for (const CharacterButton& b : kCharacterButtons) {
    if (auto* button = findChild<QPushButton*>(QLatin1String(b.name)))
      onClick(button, [this, &b] { button_Click(b); });
  }
}

frmCharacterSet::~frmCharacterSet() = default;

void frmCharacterSet::button_Click(const CharacterButton& button) {
  // Each entry of the table sets exactly one of reference and tag, so this null test picks the
  // kind of button.
  if (button.reference) {
    // Casing::AsBuilt keeps the tag case from touching the reference; `close` is empty, so only
    // the reference takes the place of the selected text.
    writeAndUnload(Placement::Instead, Casing::AsBuilt,
                   [&button] { return std::optional<TagText>(TagText{QLatin1String(button.reference), {}}); });
  } else {
    const QString tag = QLatin1String(button.tag);
    // For "SUB" this gives `<SUB>` before the selection and `</SUB>` after it, lower-cased when
    // UseLowercaseTags is on.
    writeAndUnload(Placement::Around, Casing::Whole, [&tag] {
      return std::optional<TagText>(
          TagText{QLatin1Char('<') + tag + QLatin1Char('>'), QStringLiteral("</") + tag + QLatin1Char('>')});
    });
  }
}

}  // namespace tessaly
