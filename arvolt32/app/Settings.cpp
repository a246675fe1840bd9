#include "app/Settings.h"

#include <QList>
#include <QPair>

#include "app/H_utils.h"
#include "platform/inifile.h"
#include "platform/vbformat.h"

namespace arvolt32 {
namespace {

// The system's profile functions read a string into a buffer of 1024 characters.
constexpr int kStringBuffer = 1023;

class Reader {
 public:
  explicit Reader(const QString& path) : ini_(path) {}
  QString str(const QString& section, const QString& key, const QString& fallback) const {
    return ini_.readString(section, key, fallback).left(kStringBuffer);
  }
  int num(const QString& section, const QString& key, int fallback) const {
    if (!ini_.valueExists(section, key)) return fallback;
    return SettingsNumber(str(section, key, QString()), fallback);
  }
  bool flag(const QString& section, const QString& key, bool fallback) const {
    return num(section, key, fallback ? 1 : 0) != 0;
  }

 private:
  platform::IniFile ini_;
};

class Section {
 public:
  void str(const QString& key, const QString& value) { values << qMakePair(key, value); }
  void num(const QString& key, int value) { values << qMakePair(key, QString::number(value)); }
  void flag(const QString& key, bool value) { values << qMakePair(key, value ? QStringLiteral("1") : QStringLiteral("0")); }
  QList<QPair<QString, QString>> values;
};

}  // namespace

int SettingsNumber(const QString& text, int fallback) {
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
    const quint32 v = t.mid(t.indexOf(QLatin1Char('$')) + 1).toUInt(&ok, 16);
    if (!ok) return fallback;
    return negative ? -int(v) : int(v);
  }
  return platform::StrToIntDef(text, fallback);
}

TSettings::TSettings(const QString& iniPath) : iniPath_(iniPath.isEmpty() ? SettingsIniPath() : iniPath) { Load(); }

void TSettings::Load() {
  const Reader r(iniPath_);
  const QString W = QStringLiteral("Window"), X = QStringLiteral("ExtBrowser"), D = QStringLiteral("Dialog"),
                E = QStringLiteral("Edit"), B = QStringLiteral("Browser"), O = QStringLiteral("Options");
  MainTB = r.flag(W, QStringLiteral("MainTB"), true);
  FormatTB = r.flag(W, QStringLiteral("FormatTB"), true);
  Explore = r.flag(W, QStringLiteral("Explore"), true);
  HTMLTB = r.flag(W, QStringLiteral("HTMLTB"), true);
  Status = r.flag(W, QStringLiteral("Status"), true);

  UseDDE = r.flag(X, QStringLiteral("UseDDE"), true);
  Browser = r.str(X, QStringLiteral("Browser"), QString());
  UseDDE2 = r.flag(X, QStringLiteral("UseDDE2"), true);
  Browser2 = r.str(X, QStringLiteral("Browser2"), QString());

  DocExt = r.str(D, QStringLiteral("DocExt"), QStringLiteral("html"));
  DocFilter = r.str(D, QStringLiteral("DocFilter"),
                    QStringLiteral("HTML files (*.html)|*.html|HTM Files (*.htm)|*.htm|All Files|*.*"));
  ImgExt = r.str(D, QStringLiteral("ImgExt"), QStringLiteral("jpg"));
  ImgFilter = r.str(D, QStringLiteral("ImgFilter"),
                    QStringLiteral("JPeg Images (*.jpg)|*.jpg|Gif Images (*.gif)|*.gif|All Images|*.*"));

  Font.Name = r.str(E, QStringLiteral("Font"), QStringLiteral("System"));
  Font.Size = r.num(E, QStringLiteral("FontSize"), 10);
  Font.Color = r.num(E, QStringLiteral("FontColor"), clBlack);
  Syntax = r.num(E, QStringLiteral("Syntax"), clGreen);
  Comment = r.num(E, QStringLiteral("Comment"), clBlue);
  BG = r.num(E, QStringLiteral("BG"), clWhite);
  HTab = r.num(E, QStringLiteral("HTab"), 3);
  SyntaxC = r.flag(E, QStringLiteral("SyntaxC"), true);
  Mac = r.flag(E, QStringLiteral("Mac"), false);
  Unix = r.flag(E, QStringLiteral("Unix"), false);
  CreateBAK = r.flag(E, QStringLiteral("CreateBAK"), true);
  LowerCase = r.flag(E, QStringLiteral("LowerCase"), true);
  WordWrap = r.flag(E, QStringLiteral("WordWrap"), true);
  DefaultDir = r.str(E, QStringLiteral("DefaultDir"), QString());
  AutoIndent = r.flag(E, QStringLiteral("AutoIndent"), false);

  BrowserBGColor = r.num(B, QStringLiteral("BG"), clBtnFace);
  BrowserFontColor = r.num(B, QStringLiteral("FontColor"), clBlack);
  BrowserFont = r.str(B, QStringLiteral("Font"), QStringLiteral("Arial")).left(MaxFontName);
  BrowserFontSize = r.num(B, QStringLiteral("FontSize"), 8);
  HotSpot = r.num(B, QStringLiteral("HotSpot"), clBlue);
  PreFont = r.str(B, QStringLiteral("PreFont"), QStringLiteral("Courier")).left(MaxFontName);

  Raw = r.flag(O, QStringLiteral("Raw"), true);
  Temp = r.flag(O, QStringLiteral("Temp"), true);
}

void TSettings::Save() {
  platform::IniFile ini(iniPath_);
  const auto write = [&](const QString& name, const Section& s) {
    if (!ini.writeStrings(name, s.values))
      throw EIniFileException(QStringLiteral("Unable to write to %1").arg(iniPath_));
  };
  Section w;
  w.flag(QStringLiteral("MainTB"), MainTB);
  w.flag(QStringLiteral("FormatTB"), FormatTB);
  w.flag(QStringLiteral("Explore"), Explore);
  w.flag(QStringLiteral("HTMLTB"), HTMLTB);
  w.flag(QStringLiteral("Status"), Status);
  write(QStringLiteral("Window"), w);

  Section x;
  x.flag(QStringLiteral("UseDDE"), UseDDE);
  x.str(QStringLiteral("Browser"), Browser);
  x.flag(QStringLiteral("UseDDE2"), UseDDE2);
  x.str(QStringLiteral("Browser2"), Browser2);
  write(QStringLiteral("ExtBrowser"), x);

  Section d;
  d.str(QStringLiteral("DocExt"), DocExt);
  d.str(QStringLiteral("DocFilter"), DocFilter);
  d.str(QStringLiteral("ImgExt"), ImgExt);
  d.str(QStringLiteral("ImgFilter"), ImgFilter);
  write(QStringLiteral("Dialog"), d);

  Section e;
  e.str(QStringLiteral("Font"), Font.Name);
  e.num(QStringLiteral("FontSize"), Font.Size);
  e.num(QStringLiteral("FontColor"), Font.Color);
  e.num(QStringLiteral("Syntax"), Syntax);
  e.num(QStringLiteral("Comment"), Comment);
  e.num(QStringLiteral("BG"), BG);
  e.num(QStringLiteral("HTab"), HTab);
  e.flag(QStringLiteral("SyntaxC"), SyntaxC);
  e.flag(QStringLiteral("Mac"), Mac);
  e.flag(QStringLiteral("Unix"), Unix);
  e.flag(QStringLiteral("CreateBAK"), CreateBAK);
  e.flag(QStringLiteral("LowerCase"), LowerCase);
  e.flag(QStringLiteral("WordWrap"), WordWrap);
  e.str(QStringLiteral("DefaultDir"), DefaultDir);
  e.flag(QStringLiteral("AutoIndent"), AutoIndent);
  write(QStringLiteral("Edit"), e);

  Section b;
  b.num(QStringLiteral("BG"), BrowserBGColor);
  b.num(QStringLiteral("FontColor"), BrowserFontColor);
  b.str(QStringLiteral("Font"), BrowserFont);
  b.num(QStringLiteral("FontSize"), BrowserFontSize);
  b.num(QStringLiteral("HotSpot"), HotSpot);
  b.str(QStringLiteral("PreFont"), PreFont);
  write(QStringLiteral("Browser"), b);

  Section o;
  o.flag(QStringLiteral("Raw"), Raw);
  o.flag(QStringLiteral("Temp"), Temp);
  write(QStringLiteral("Options"), o);
}

}  // namespace arvolt32
