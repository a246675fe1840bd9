#pragma once
// tessaly's settings: the per-user settings store under the application name "tessaly". Every value
// is text; yes and no are "True" and "False", and only the exact text "True" reads as yes.
//
// Sections and keys:
//   "FormHeight", "FormWidth", "FormTop", "FormLeft" (key = section): the frame's size and place in twips
//   "Autosave", "ColorTags", "TagCase", "ColorOfTags" (key = section)
//   "Browser1", "Browser2", "BrowserDefault": key "BrowserName"
//   "Font": "FontName", "FontSize", "FontBold", "FontItalic", "FontStrikethru", "FontUnderline", "ForeColor"
//   "Recent Files": "RecentFile1" (newest) to "RecentFile4"

#include <QColor>
#include <QList>
#include <QPair>
#include <QString>
#include <array>

namespace tessaly {

inline const QString kAppName = QStringLiteral("tessaly");

QString readSetting(const QString& section, const QString& key, const QString& fallback = QString());
// A value the store cannot keep is reported to the user (platform::SaveSetting); false then.
bool storeSetting(const QString& section, const QString& key, const QString& value);
QList<QPair<QString, QString>> readSectionSettings(const QString& section);

// The sections that hold one key of their own name ("Autosave", "ColorTags", "TagCase", ...).
inline QString readSetting(const QString& name) { return readSetting(name, name); }
inline bool storeSetting(const QString& name, const QString& value) { return storeSetting(name, name, value); }

// "True" or "False".
inline QString boolText(bool value) { return value ? QStringLiteral("True") : QStringLiteral("False"); }
inline bool isTrue(const QString& value) { return value == QLatin1String("True"); }

// The keys of the section "Font", in the order of a window's FontSettings and FontDefaults.
inline const QString kFontSection = QStringLiteral("Font");
inline const std::array<QString, 7> kFontKeys = {
    QStringLiteral("FontName"),      QStringLiteral("FontSize"),       QStringLiteral("FontBold"),
    QStringLiteral("FontItalic"),    QStringLiteral("FontStrikethru"), QStringLiteral("FontUnderline"),
    QStringLiteral("ForeColor")};

// Colour numbers as the settings keep them: red + 256 * green + 65536 * blue, as decimal text.
// The colour of a number: a plain colour (0 to 16777215) or a system colour (0x80000000 + its index,
// also as a negative 32-bit number); false for any other text.
bool colorFromNumberText(const QString& text, QColor* color);

}  // namespace tessaly
