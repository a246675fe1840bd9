#include "dialogs/special1.h"

#include <QFont>
#include <QPushButton>

#include "platform/base/twips.h"
#include "platform/windows/handlers.h"

namespace dovrahtml {

namespace {

struct SpecialCharacter {
  const char* entity;  // "&Aacute;"
  char16_t character;  // the character the button shows
};

// The buttons in grid order (rows of ten, left to right, top row first).
const std::vector<SpecialCharacter>& specialCharacters() {
  static const std::vector<SpecialCharacter> table = {
      {"&Aacute;", u'\u00C1'}, {"&Agrave;", u'\u00C0'}, {"&Acirc;", u'\u00C2'},  {"&Atilde;", u'\u00C3'},
      {"&Aring;", u'\u00C5'},  {"&Auml;", u'\u00C4'},   {"&AElig;", u'\u00C6'},  {"&Ccedil;", u'\u00C7'},
      {"&Eacute;", u'\u00C9'}, {"&Egrave;", u'\u00C8'},  // row 1
      {"&Ecirc;", u'\u00CA'},  {"&Euml;", u'\u00CB'},   {"&Iacute;", u'\u00CD'}, {"&Igrave;", u'\u00CC'},
      {"&Icirc;", u'\u00CE'},  {"&Iuml;", u'\u00CF'},   {"&ETH;", u'\u00D0'},    {"&Ntilde;", u'\u00D1'},
      {"&Oacute;", u'\u00D3'}, {"&Ograve;", u'\u00D2'},  // row 2
      {"&Ocirc;", u'\u00D4'},  {"&Otilde;", u'\u00D5'}, {"&Ouml;", u'\u00D6'},   {"&Oslash;", u'\u00D8'},
      {"&Uacute;", u'\u00DA'}, {"&Ugrave;", u'\u00D9'}, {"&Ucirc;", u'\u00DB'},  {"&Uuml;", u'\u00DC'},
      {"&Yacute;", u'\u00DD'}, {"&THORN;", u'\u00DE'},  // row 3
      {"&szlig;", u'\u00DF'},  {"&aacute;", u'\u00E1'}, {"&agrave;", u'\u00E0'}, {"&acirc;", u'\u00E2'},
      {"&atilde;", u'\u00E3'}, {"&aring;", u'\u00E5'},  {"&auml;", u'\u00E4'},   {"&aelig;", u'\u00E6'},
      {"&ccedil;", u'\u00E7'}, {"&eacute;", u'\u00E9'},  // row 4
      {"&egrave;", u'\u00E8'}, {"&ecirc;", u'\u00EA'},  {"&euml;", u'\u00EB'},   {"&iacute;", u'\u00ED'},
      {"&igrave;", u'\u00EC'}, {"&icirc;", u'\u00EE'},  {"&iuml;", u'\u00EF'},   {"&oacute;", u'\u00F3'},
      {"&ograve;", u'\u00F2'}, {"&ocirc;", u'\u00F4'},  // row 5
      {"&otilde;", u'\u00F5'}, {"&ouml;", u'\u00F6'},   {"&oslash;", u'\u00F8'}, {"&uacute;", u'\u00FA'},
      {"&ugrave;", u'\u00F9'}, {"&ucirc;", u'\u00FB'},  {"&uuml;", u'\u00FC'},   {"&yacute;", u'\u00FD'},
      {"&thorn;", u'\u00FE'},  {"&yuml;", u'\u00FF'},  // row 6
      {"&reg;", u'\u00AE'},    {"&copy;", u'\u00A9'},   {"&trade;", u'\u2122'},  {"&lt;", u'<'},
      {"&gt;", u'>'},          {"&amp;", u'&'},         {"&quot;", u'"'},  // row 7
  };
  return table;
}

}  // namespace

special1::special1(DialogHost& host) : TagDialog(host) {
  ui.setupUi(this);
  const std::vector<SpecialCharacter>& table = specialCharacters();
  QFont times(QStringLiteral("Times New Roman"));
  times.setPointSizeF(9.75);
  const int size = platform::twipsToPixels(375);
  // The character buttons in grid order: Command1 to Command60, then Command62 to Command68.
  std::vector<QPushButton*> buttons;
  for (std::size_t i = 0; i < table.size(); ++i) {
    const int row = int(i) / 10, column = int(i) % 10;
    // The close button is Command61: the seventh row's buttons are numbered from 62.
    const int number = i < 60 ? int(i) + 1 : int(i) + 2;
    const QChar character(table[i].character);
    // An ampersand stands doubled so that it shows itself rather than marking an access key.
    auto* button = new QPushButton(character == QLatin1Char('&') ? QStringLiteral("&&") : QString(character),
                                   ui.Frame4);
    button->setObjectName(QStringLiteral("Command%1").arg(number));
    button->setAutoDefault(false);
    button->setGeometry(platform::twipsToPixels(120 + 360 * column), platform::twipsToPixels(360 + 360 * row), size,
                        size);
    // The last four show in the window's own font.
    if (i < 63) button->setFont(times);
    const QString entity = QLatin1String(table[i].entity);
    connect(button, &QAbstractButton::clicked, this, platform::guarded([this, entity] { insert(entity); }));
    buttons.push_back(button);
  }
  // The keyboard goes along the characters, row by row, and then to the close button: the window opens
  // on its first character, so that Space inserts rather than closes.
  setTabOrder(buttons.back(), ui.Command61);
  buttons.front()->setFocus();
  setUpWindow(Border::Fixed);
  connect(ui.Command61, &QAbstractButton::clicked, this, platform::guarded([this] { Command61_Click(); }));
  move(platform::twipsPoint(2070, 1755));
}

void special1::Command61_Click() {
  hide();
  focusEditor();
}

void special1::reject() { Command61_Click(); }

}  // namespace dovrahtml
