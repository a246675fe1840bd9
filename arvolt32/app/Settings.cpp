/*
 * Reads and writes the settings through kKeys, a table that pairs each INI section and key with an
 * accessor to its field. Load resets every value to its default, reads each section once, and
 * parses each key it finds according to the field's kind. It then keeps the text of every key in
 * loaded_. Save compares the current texts with loaded_ and writes, section by section inside one
 * held write, only the keys that changed or that the file lacks. settingsNumber parses every
 * number.
 */
#include "app/Settings.h"

#include <QHash>
#include <QList>
#include <QPair>
#include <QSet>
#include <variant>

#include "app/H_utils.h"
#include "platform/base/vbformat.h"
#include "platform/files/inifile.h"

namespace arvolt32 {
namespace {

// The system's profile functions read a string into a buffer of 1024 characters.
constexpr int kStringBuffer = 1023;

// One key of the file and the field it stores. The table's order is the order in which the keys are
// read and written.
struct Key {
  const char* section;
  const char* key;
  // Each accessor returns a reference to the member, so one entry serves both reading and writing.
  // The variant's alternative picks how the text is parsed and printed.
  std::variant<bool& (*)(TSettingsValues&), int& (*)(TSettingsValues&), QString& (*)(TSettingsValues&)> field;
  int maxLength = kStringBuffer;  // strings: cut to this many characters when read
};

// The lambda captures nothing, so it converts to a function pointer. Its auto& return becomes
// bool&, int& or QString& from the member, and that type picks the variant alternative.
#define ARVOLT_FIELD(expr) [](TSettingsValues& v) -> auto& { return v.expr; }

// Each section's keys must stay together: Load and Save read a section again whenever it differs
// from the previous entry's section.
const Key kKeys[] = {
    {"Window", "MainTB", ARVOLT_FIELD(MainTB)},
    {"Window", "FormatTB", ARVOLT_FIELD(FormatTB)},
    {"Window", "Explore", ARVOLT_FIELD(Explore)},
    {"Window", "HTMLTB", ARVOLT_FIELD(HTMLTB)},
    {"Window", "Status", ARVOLT_FIELD(Status)},
    {"ExtBrowser", "UseDDE", ARVOLT_FIELD(UseDDE)},
    {"ExtBrowser", "Browser", ARVOLT_FIELD(Browser)},
    {"ExtBrowser", "UseDDE2", ARVOLT_FIELD(UseDDE2)},
    {"ExtBrowser", "Browser2", ARVOLT_FIELD(Browser2)},
    {"Dialog", "DocExt", ARVOLT_FIELD(DocExt)},
    {"Dialog", "DocFilter", ARVOLT_FIELD(DocFilter)},
    {"Dialog", "ImgExt", ARVOLT_FIELD(ImgExt)},
    {"Dialog", "ImgFilter", ARVOLT_FIELD(ImgFilter)},
    {"Edit", "Font", ARVOLT_FIELD(Font.Name)},
    {"Edit", "FontSize", ARVOLT_FIELD(Font.Size)},
    {"Edit", "FontColor", ARVOLT_FIELD(Font.Color)},
    {"Edit", "Syntax", ARVOLT_FIELD(Syntax)},
    {"Edit", "Comment", ARVOLT_FIELD(Comment)},
    {"Edit", "BG", ARVOLT_FIELD(BG)},
    {"Edit", "HTab", ARVOLT_FIELD(HTab)},
    {"Edit", "SyntaxC", ARVOLT_FIELD(SyntaxC)},
    {"Edit", "Mac", ARVOLT_FIELD(Mac)},
    {"Edit", "Unix", ARVOLT_FIELD(Unix)},
    {"Edit", "CreateBAK", ARVOLT_FIELD(CreateBAK)},
    {"Edit", "LowerCase", ARVOLT_FIELD(LowerCase)},
    {"Edit", "WordWrap", ARVOLT_FIELD(WordWrap)},
    {"Edit", "DefaultDir", ARVOLT_FIELD(DefaultDir)},
    {"Edit", "AutoIndent", ARVOLT_FIELD(AutoIndent)},
    {"Browser", "BG", ARVOLT_FIELD(BrowserBGColor)},
    {"Browser", "FontColor", ARVOLT_FIELD(BrowserFontColor)},
    {"Browser", "Font", ARVOLT_FIELD(BrowserFont), TSettings::MaxFontName},
    {"Browser", "FontSize", ARVOLT_FIELD(BrowserFontSize)},
    {"Browser", "HotSpot", ARVOLT_FIELD(HotSpot)},
    {"Browser", "PreFont", ARVOLT_FIELD(PreFont), TSettings::MaxFontName},
    {"Options", "Raw", ARVOLT_FIELD(Raw)},
    {"Options", "Temp", ARVOLT_FIELD(Temp)},
};

#undef ARVOLT_FIELD

// Merges several lambdas into one visitor, so std::visit calls the one that takes the active
// alternative.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// The "0x" form is checked on untrimmed text and needs at least one digit: "0x1F" gives 31 and
// "0xFFFFFFFF" gives -1. Text that is just "0x" falls through to StrToIntDef.
int settingsNumber(const QString& text, int fallback) {
  if (text.size() > 2 && (text.startsWith(QLatin1String("0x")) || text.startsWith(QLatin1String("0X")))) {
    bool ok = false;
    const quint32 v = text.mid(2).toUInt(&ok, 16);
    return ok ? int(v) : fallback;
  }
  const QString t = text.trimmed();
  if (t.startsWith(QLatin1Char('$')) || t.startsWith(QLatin1String("-$")) || t.startsWith(QLatin1String("+$"))) {
    // "$8000000F": hexadecimal wraps into the 32 bits of a colour, as the class library reads it.
    const bool negative = t.startsWith(QLatin1Char('-'));
    bool ok = false;
    // The position of '$' plus one skips an optional sign: "-$10" gives -16.
    const quint32 v = t.mid(t.indexOf(QLatin1Char('$')) + 1).toUInt(&ok, 16);
    if (!ok) return fallback;
    return negative ? -int(v) : int(v);
  }
  return platform::StrToIntDef(text, fallback);
}

EIniFileException iniWriteError(const QString& file, const QString& reason) {
  // The system's reason goes on a line of its own.
  return EIniFileException(QStringLiteral("Unable to write to %1.\n%2").arg(file, reason));
}

TSettings::TSettings(const QString& iniPath)
    : TSettings(std::make_shared<platform::IniFile>(iniPath.isEmpty() ? SettingsIniPath() : iniPath)) {}

// Values hold their defaults until Load runs here.
TSettings::TSettings(std::shared_ptr<platform::IniFile> file) : file_(std::move(file)) { Load(); }

TSettings::~TSettings() = default;

QString TSettings::iniPath() const { return file_->fileName(); }

void TSettings::Load() {
  // Resetting first means a key missing from the file now cannot keep a value from an earlier
  // Load.
  static_cast<TSettingsValues&>(*this) = TSettingsValues();
  const platform::IniFile& ini = *file_;
  QString section;
  QHash<QString, QString> values;  // the section's keys in lower case
  for (const Key& k : kKeys) {
    if (section != QLatin1String(k.section)) {
      section = QLatin1String(k.section);
      values.clear();
      // Keys are stored in lower case so the lookup ignores case. When the section repeats a key,
      // the first one wins.
      for (const auto& [key, value] : ini.readSectionValues(section))
        if (!values.contains(key.toLower())) values.insert(key.toLower(), value);
    }
    const auto found = values.constFind(QString::fromLatin1(k.key).toLower());
    if (found == values.constEnd()) continue;  // the default stays
    // The text is cut to 1023 characters, as the system buffer would cut it. Strings are then cut
    // to maxLength, such as 31 for the browser fonts.
    const QString text = found->left(kStringBuffer);
    // Numbers and bools fall back to the current value, which is the default. So "yes" for a bool
    // that defaults to true leaves it true, and any nonzero number is true.
    std::visit(Overloaded{
                   [&](bool& (*f)(TSettingsValues&)) { f(*this) = settingsNumber(text, f(*this) ? 1 : 0) != 0; },
                   [&](int& (*f)(TSettingsValues&)) { f(*this) = settingsNumber(text, f(*this)); },
                   [&](QString& (*f)(TSettingsValues&)) { f(*this) = text.left(k.maxLength); },
               },
               k.field);
  }
  // Save compares against this snapshot to find what changed.
  loaded_ = texts();
}

// Index i of the result matches kKeys[i]. Bools print as "1" or "0", numbers print in decimal, and
// strings print as they are.
QStringList TSettings::texts() const {
  QStringList texts;
  // The accessors take a non-const reference, and here they are only read.
  auto& values = const_cast<TSettings&>(*this);
  for (const Key& k : kKeys)
    texts << std::visit(Overloaded{
                            [&](bool& (*f)(TSettingsValues&)) { return QString(f(values) ? "1" : "0"); },
                            [&](int& (*f)(TSettingsValues&)) { return QString::number(f(values)); },
                            [&](QString& (*f)(TSettingsValues&)) { return f(values); },
                        },
                        k.field);
  return texts;
}

void TSettings::Save() {
  platform::IniFile& ini = *file_;
  const QStringList current = texts();
  // The sections in the table's order, all in one replacement of the file.
  platform::IniFile::HeldWrites held(ini);
  QString section;
  QSet<QString> present;  // the keys the section holds now, in lower case
  QList<QPair<QString, QString>> values;
  // Each section's pairs go out in one call. A section with nothing to write is not touched.
  const auto flush = [&] {
    if (values.isEmpty()) return;
    if (!ini.writeStrings(section, values)) throw iniWriteError(ini.fileName(), ini.lastError());
    values.clear();
  };
  for (qsizetype i = 0; i < qsizetype(std::size(kKeys)); ++i) {
    const Key& k = kKeys[i];
    if (section != QLatin1String(k.section)) {
      flush();
      section = QLatin1String(k.section);
      present.clear();
      // These are the keys the file already holds, so a key the file lacks gets written even when
      // its value is unchanged.
      for (const auto& [key, value] : ini.readSectionValues(section)) present.insert(key.toLower());
    }
    // Example: if the file lacks HTab, it loads as "3" and stays "3", yet "htab" is not in
    // `present`, so it is written.
    if (current[i] == loaded_.value(i) && present.contains(QString::fromLatin1(k.key).toLower())) continue;
    values << qMakePair(QLatin1String(k.key), current[i]);
  }
  // The loop only flushes when the section changes, so the last section is flushed here.
  flush();
  // On failure loaded_ is left as it was, so the next Save tries the same keys again.
  if (!held.end()) throw iniWriteError(ini.fileName(), ini.lastError());
  loaded_ = current;
}

// Built on the first call and kept until the program exits. Every caller shares this one object.
const TSettings& defaultSettings() {
  static const TSettings defaults(QStringLiteral("/nonexistent/arvolt32.ini"));
  return defaults;
}

}  // namespace arvolt32
