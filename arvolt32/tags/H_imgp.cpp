// The image tag's property dialog (TImageDialog, "Image Selector"): source, low-resolution source,
// alternative text, alignment, size, border, spacing, image map and the ISMAP flag. The image buttons
// pick a file with a preview; the source's button also takes the picture's size.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_imgp.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.HelpContext = 60;
  s.FirstFocus = QStringLiteral("SrcE");
  s.OkButton = QStringLiteral("OKButton");
  TAttr align = itemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB"), StripQHash);
  align.None = QStringLiteral("(None)");
  TAttr border = numberAttr(QStringLiteral("BORDER"), QStringLiteral("BorderSE"), StripQPercent);
  border.Above = -1;  // 0 is written; -1 stands for no border attribute
  s.Attrs = {
      textAttr(QStringLiteral("LOWSRC"), QStringLiteral("LowSrcE")),                       // 0
      textAttr(QStringLiteral("SRC"), QStringLiteral("SrcE")),                             // 1
      textAttr(QStringLiteral("ALT"), QStringLiteral("AltE")),                             // 2
      align,                                                                               // 3
      numberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent),       // 4
      numberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQPercent),     // 5
      border,                                                                              // 6
      numberAttr(QStringLiteral("VSPACE"), QStringLiteral("VSpaceSE"), StripQPercent),     // 7
      numberAttr(QStringLiteral("HSPACE"), QStringLiteral("HSpaceSE"), StripQPercent),     // 8
      textAttr(QStringLiteral("USEMAP"), QStringLiteral("UseMapE")),                       // 9
      flagAttr(QStringLiteral("ISMAP"), QStringLiteral("IsMapCB")),                        // 10
  };
  s.WriteOrder = {1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 10};
  TButton image{QStringLiteral("ImageBtn"), TButtonAction::ImagePicker, QStringLiteral("SrcE")};
  image.WidthTarget = QStringLiteral("WidthSE");
  image.HeightTarget = QStringLiteral("HeightSE");
  s.Buttons = {image,
               {QStringLiteral("SpeedButton2"), TButtonAction::ImagePicker, QStringLiteral("LowSrcE")},
               {QStringLiteral("SpeedButton3"), TButtonAction::FileButton, QStringLiteral("UseMapE")},
               {QStringLiteral("Button1"), TButtonAction::HrefBuilder, QStringLiteral("UseMapE")}};
  return s;
}

}  // namespace

bool EditImgTag(TagBuffer& Buffer, bool LowerCase) {
  return runTagEditor<Ui::TImageDialog>(spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
