/*
 * Reads and stores the page set-up in the settings and turns it into print settings. An empty
 * stored value counts as missing, so an empty header or footer is written as "None" and read back
 * as an empty box; otherwise it would come back as its default. Margins stay text for the window,
 * and only valid ones become numbers for printing.
 */
#include "pagesetup.h"

#include "nimbrel.h"
#include "platform/files/settings.h"

namespace nimbrel {
namespace {

const QString kSection = QStringLiteral("Page Setup");
const QString kNone = QStringLiteral("None");
const QString kFileHeader = QStringLiteral("&f");
const QString kPageFooter = QStringLiteral("Page &p");

// A stored value, or nothing when the key is missing.
std::optional<QString> stored(const QString& key) {
  const QString v = setting(kSection, key);
  if (v.isEmpty()) return std::nullopt;
  return v;
}

QString boxText(const std::optional<QString>& v, const QString& missing) {
  if (!v) return missing;
  // A missing value gives the default, "None" gives an empty box, and any other text is kept as it
  // stands.
  return *v == kNone ? QString() : *v;
}

double marginOf(const std::optional<QString>& v, double fallback) {
  // An invalid or missing margin falls back: a stored "abc" for the left margin prints at 0.75
  // inches.
  return v && isValidMargin(*v) ? v->trimmed().toDouble() : fallback;
}

}  // namespace

PageSetupValues defaultPageSetup() {
  return {kFileHeader, kPageFooter, QStringLiteral(".75"), QStringLiteral(".75"), QStringLiteral(".5"),
          QStringLiteral("0")};
}

PageSetupValues storedPageSetup() {
  const PageSetupValues d = defaultPageSetup();
  // Margins use value_or, so a stored margin is shown even when it is not a valid number, and the
  // window's check then catches it.
  return {boxText(stored(QStringLiteral("Header")), d.header),
          boxText(stored(QStringLiteral("Footer")), d.footer),
          stored(QStringLiteral("Left")).value_or(d.left),
          stored(QStringLiteral("Right")).value_or(d.right),
          stored(QStringLiteral("Top")).value_or(d.top),
          stored(QStringLiteral("Bottom")).value_or(d.bottom)};
}

void storePageSetup(const PageSetupValues& v) {
  // Values the store cannot keep are told of once.
  const platform::SettingsAction settings;
  storeSetting(kSection, QStringLiteral("Header"), v.header.isEmpty() ? kNone : v.header);
  storeSetting(kSection, QStringLiteral("Footer"), v.footer.isEmpty() ? kNone : v.footer);
  storeSetting(kSection, QStringLiteral("Left"), v.left);
  storeSetting(kSection, QStringLiteral("Right"), v.right);
  storeSetting(kSection, QStringLiteral("Top"), v.top);
  storeSetting(kSection, QStringLiteral("Bottom"), v.bottom);
}

bool CheckPeriod(const QString& margin) { return margin.count(QLatin1Char('.')) <= 1; }

bool isValidMargin(const QString& margin) {
  const QString t = margin.trimmed();
  if (!CheckPeriod(t)) return false;
  bool digit = false;
  // Only ASCII digits count, and nothing but periods may stand among them: "1.5" and "7." pass,
  // "." and "" fail for lack of a digit, and "1 2" fails at the inner blank.
  for (const QChar c : t) {
    if (c.isDigit() && c.unicode() < 128) digit = true;
    else if (c != QLatin1Char('.')) return false;
  }
  return digit;
}

PrintSettings storedPrintSettings() {
  PrintSettings s;
  s.header = boxText(stored(QStringLiteral("Header")), kFileHeader);
  s.footer = boxText(stored(QStringLiteral("Footer")), kPageFooter);
  s.left = marginOf(stored(QStringLiteral("Left")), 0.75);
  s.right = marginOf(stored(QStringLiteral("Right")), 0.25);
  s.top = marginOf(stored(QStringLiteral("Top")), 0.5);
  s.bottom = marginOf(stored(QStringLiteral("Bottom")), 0);
  return s;
}

PrintSettings printSettingsOf(const PageSetupValues& v) {
  PrintSettings s;
  // An empty box gives no header, just as "None" does.
  s.header = v.header == kNone ? QString() : v.header;
  s.footer = v.footer == kNone ? QString() : v.footer;
  s.left = marginOf(v.left, 0.75);
  s.right = marginOf(v.right, 0.25);
  s.top = marginOf(v.top, 0.5);
  s.bottom = marginOf(v.bottom, 0);
  return s;
}

}  // namespace nimbrel
