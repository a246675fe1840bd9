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

class TFormOptions : public QDialog {
  Q_OBJECT
 public:
  // FormCreate runs here.
  explicit TFormOptions(QWidget* parent = nullptr);
  ~TFormOptions() override;

  // The fonts and colours of the sample controls. ShowSamples paints the controls after a change.
  TFont StdTextLFont;    // StdTextL: the editor font
  TFont SyntaxLFont;     // SyntaxL: its colour is the tag colour
  TFont CommentsLFont;   // CommentsL: its colour is the comment colour
  TColor EditBGPColor = clWhite;
  TFont BrowserStdFont;  // the preview's standard text
  TFont BrowserLinkFont; // its colour is the link colour
  TFont BrowserPreFont;  // its face is the preformatted text's
  TColor BrowserBGColor = clBtnFace;
  void ShowSamples();

  const std::unique_ptr<Ui::TFormOptions> ui;
  QMenu* ColorPopUp = nullptr;  // the system colours for the preview background (BrowserBG's pop-up menu)

  // handlers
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
  void AddColorItem(const QString& ColorName);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormCreate();
};

// The colour of one of the class library's colour names ("clRed", "clBtnFace"); false when unknown.
bool IdentToColor(const QString& Name, TColor& Color);
// The colour names in the class library's order: the 16 basic colours, the 25 system colours, "clNone".
const QStringList& ColorNames();

}  // namespace arvolt32
