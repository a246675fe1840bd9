// The image tag's property dialog (TImageDialog, "Image Selector"): source, low-resolution source,
// alternative text, alignment, size, border, spacing, image map and the ISMAP flag. The image buttons
// pick a file with a preview; the source's button also takes the picture's size.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_imgp.h"

namespace arvolt32 {
namespace {

TDialogSpec Spec() {
  TDialogSpec s;
  s.HelpContext = 60;
  s.FirstFocus = QStringLiteral("SrcE");
  s.OkButton = QStringLiteral("OKButton");
  TAttr align = ItemAttr(QStringLiteral("ALIGN"), QStringLiteral("AlignLB"), StripQHash);
  align.None = QStringLiteral("(None)");
  TAttr border = NumberAttr(QStringLiteral("BORDER"), QStringLiteral("BorderSE"), StripQPercent);
  border.Above = -1;  // 0 is written; -1 stands for no border attribute
  s.Attrs = {
      TextAttr(QStringLiteral("LOWSRC"), QStringLiteral("LowSrcE")),                       // 0
      TextAttr(QStringLiteral("SRC"), QStringLiteral("SrcE")),                             // 1
      TextAttr(QStringLiteral("ALT"), QStringLiteral("AltE")),                             // 2
      align,                                                                               // 3
      NumberAttr(QStringLiteral("WIDTH"), QStringLiteral("WidthSE"), StripQPercent),       // 4
      NumberAttr(QStringLiteral("HEIGHT"), QStringLiteral("HeightSE"), StripQPercent),     // 5
      border,                                                                              // 6
      NumberAttr(QStringLiteral("VSPACE"), QStringLiteral("VSpaceSE"), StripQPercent),     // 7
      NumberAttr(QStringLiteral("HSPACE"), QStringLiteral("HSpaceSE"), StripQPercent),     // 8
      TextAttr(QStringLiteral("USEMAP"), QStringLiteral("UseMapE")),                       // 9
      FlagAttr(QStringLiteral("ISMAP"), QStringLiteral("IsMapCB")),                        // 10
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
  return RunTagEditor<Ui::TImageDialog>(Spec(), Buffer, LowerCase);
}

}  // namespace arvolt32
