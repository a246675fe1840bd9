#pragma once
// The Properties dialog (File, Properties...): the editor's font, colours and options, the internal
// preview's fonts and colours, the two external browsers, the file-dialog settings and a few options.
// TSettings::Edit fills it from the settings and, when it closes with OK, copies it back.

#include <QDialog>
#include <memory>

#include "app/Graphics.h"

class QAction;
class QMenu;

namespace Ui {
class TFormOptions;
}

namespace arvolt32 {

struct TSettingsValues;

class TFormOptions : public QDialog {
  Q_OBJECT
 public:
  // FormCreate runs here.
  explicit TFormOptions(QWidget* parent = nullptr);
  ~TFormOptions() override;

  // The controls filled from the settings.
  void showSettings(const TSettingsValues& Settings);
  // Every setting taken from its control (after OK).
  void takeSettings(TSettingsValues& Settings) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private Q_SLOTS:
  void Button1Click();
  void Button2Click();
  void Button3Click();
  void EditBGPClick();
  void BrowserStdClick();
  void BrowserLinkClick();
  void BrowserPreClick();
  void FindBrowserBTNClick(QObject* Sender);
  void PopColorClick(QAction* Sender);
  void OKButtonClick();
  void CancelButtonClick();

 private:
  void FormCreate();
  void AddColorItem(const QString& ColorName);
  // Paints the sample controls after a change of their fonts and colours.
  void showSamples();

  const std::unique_ptr<Ui::TFormOptions> ui;
  QMenu* ColorPopUp = nullptr;  // the system colours for the preview background (BrowserBG's pop-up menu)
  // The fonts and colours of the sample controls.
  TFont stdTextFont_;      // StdTextL: the editor font
  TFont syntaxFont_;       // SyntaxL: its colour is the tag colour
  TFont commentsFont_;     // CommentsL: its colour is the comment colour
  TColor editBGColor_ = clWhite;
  TFont browserStdFont_;   // the preview's standard text
  TFont browserLinkFont_;  // its colour is the link colour
  TFont browserPreFont_;   // its face is the preformatted text's
  TColor browserBGColor_ = clBtnFace;
};

// The colour of one of the class library's colour names ("clRed", "clBtnFace"); false when unknown.
bool identToColor(const QString& Name, TColor& Color);
// The colour names in the class library's order: the 16 basic colours, the 25 system colours, "clNone".
const QStringList& colorNames();

}  // namespace arvolt32
