/*
 * Picks a font set by the SUITE_FONTS variable, writes a fontconfig configuration for it to a
 * temporary file and points FONTCONFIG_FILE at that file. The configuration takes in the system's
 * own, rejects every font, lets back only the families of the known sets and makes each generic
 * name prefer the chosen set's family. useFontSet records the set in `chosen`. fontSetProblem
 * reads it later, asks Qt which family each generic name and the default font resolve to, and
 * reports any that differ.
 */
#include "testing/fonts.h"

#include <QDir>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QTemporaryFile>

namespace platform::testing {
namespace {

// Points into the static list of fontSets(), so it stays valid for the whole process; null until
// useFontSet finds the name.
const FontSet* chosen = nullptr;

QString escaped(const QString& text) { return text.toHtmlEscaped(); }

// A configuration that takes the system's own (its rendering rules, its font folders and caches), lets
// only the families of the known sets through (tests that pick fonts by name find them all) and names the
// chosen set's families for the generic families.
QByteArray configurationFor(const FontSet& set) {
  QString accepted;
  // The families of every known set are accepted, not just the chosen set's, so a test that asks
  // for any of them by name still finds it.
  for (const FontSet& known : fontSets())
    for (const QString& family : {known.sans, known.serif, known.monospace})
      accepted += QStringLiteral("      <pattern><patelt name=\"family\"><string>%1</string></patelt></pattern>\n")
                      .arg(escaped(family));
  QString aliases;
  for (const auto& [generic, family] :
       {std::pair{QStringLiteral("sans-serif"), set.sans}, std::pair{QStringLiteral("serif"), set.serif},
        std::pair{QStringLiteral("monospace"), set.monospace}})
    aliases += QStringLiteral("  <alias binding=\"strong\"><family>%1</family><prefer><family>%2</family></prefer></alias>\n")
                   .arg(generic, escaped(family));
  // An empty rejectfont pattern matches every font, so only the acceptfont families pass. The
  // system's fonts.conf is included with ignore_missing, so a machine without it still gets a
  // configuration.
  return QStringLiteral(
             "<?xml version=\"1.0\"?>\n"
             "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
             "<fontconfig>\n"
             "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
             "  <selectfont>\n"
             "    <rejectfont><pattern/></rejectfont>\n"
             "    <acceptfont>\n%1    </acceptfont>\n"
             "  </selectfont>\n"
             "%2"
             "</fontconfig>\n")
      .arg(accepted, aliases)
      .toUtf8();
}

}  // namespace

const QList<FontSet>& fontSets() {
  static const QList<FontSet> sets = {
      {QStringLiteral("dejavu"), QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Serif"),
       QStringLiteral("DejaVu Sans Mono")},
      {QStringLiteral("liberation"), QStringLiteral("Liberation Sans"), QStringLiteral("Liberation Serif"),
       QStringLiteral("Liberation Mono")},
      {QStringLiteral("noto"), QStringLiteral("Noto Sans"), QStringLiteral("Noto Serif"),
       QStringLiteral("Noto Sans Mono")},
  };
  return sets;
}

bool useFontSet(QString* error) {
  const QString name = qEnvironmentVariable("SUITE_FONTS", QStringLiteral("dejavu"));
  for (const FontSet& set : fontSets())
    if (set.name == name) chosen = &set;
  if (!chosen) {
    *error = QStringLiteral("SUITE_FONTS names no font set the tests know: %1").arg(name);
    return false;
  }
  // Static, because QTemporaryFile removes its file when destroyed, and fontconfig reads this file
  // by name only later.
  static QTemporaryFile config(QDir::tempPath() + QStringLiteral("/fonts-XXXXXX.conf"));
  // The flush puts the bytes in the file before anything reads it by name; a failed write or flush
  // gives the file's error string.
  if (!config.open() || config.write(configurationFor(*chosen)) < 0 || !config.flush()) {
    *error = QStringLiteral("the font configuration cannot be written: %1").arg(config.errorString());
    return false;
  }
  qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
  return true;
}

QString fontSetProblem() {
  if (!chosen) return QStringLiteral("no font set is in use");
  QStringList problems;
  for (const auto& [generic, family] :
       {std::pair{QStringLiteral("sans-serif"), chosen->sans}, std::pair{QStringLiteral("serif"), chosen->serif},
        std::pair{QStringLiteral("monospace"), chosen->monospace}}) {
    QFont probe(generic);
    // The style hint goes with the generic name, so Qt matches by kind as well as by family name.
    probe.setStyleHint(generic == QLatin1String("monospace") ? QFont::Monospace
                       : generic == QLatin1String("serif")   ? QFont::Serif
                                                             : QFont::SansSerif);
    const QString found = QFontInfo(probe).family();
    if (found != family) problems << QStringLiteral("%1 is \"%2\", not \"%3\"").arg(generic, found, family);
  }
  // A default QFont is what windows use, so it must come out as the set's sans family.
  const QString shown = QFontInfo(QFont()).family();
  if (shown != chosen->sans) problems << QStringLiteral("windows show \"%1\", not \"%2\"").arg(shown, chosen->sans);
  if (problems.isEmpty()) return {};
  return QStringLiteral("the %1 fonts are not in use (%2); scripts/setup --tests installs them")
      .arg(chosen->name, problems.join(QStringLiteral("; ")));
}

}  // namespace platform::testing
