#pragma once
// The window of the image picker (TImgDlg_Form, "Select Image File"): drive, folder and file lists, a
// file-type filter, and a preview of the selected image with its size in pixels. It opens in the folder
// chooserFolder gives; the name box shows the selected file's name, or the file types the list shows
// while none is selected. OK stays disabled until a file is chosen.

#include <QDialog>
#include <memory>

namespace Ui {
class TImgDlg_Form;
}

namespace arvolt32 {

class TImgDlg_Form : public QDialog {
  Q_OBJECT
 public:
  explicit TImgDlg_Form(QWidget* parent = nullptr);
  ~TImgDlg_Form() override;

  // The selected file with its folder; empty when none is selected.
  QString selectedFile() const;
  // The file types offered ("Text|*.a|Other|*.b"): the list shows the first.
  void setFilter(const QString& filter);
  // The size of the chosen picture, read when the window closed with OK; 0 when it is none.
  int imageWidth() const { return width_; }
  int imageHeight() const { return height_; }

 private Q_SLOTS:
  void FileListBox1Change();
  void FileListBox1DblClick();
  void PreviewCBClick();
  void Button1Click();

 private:
  void showName();

  const std::unique_ptr<Ui::TImgDlg_Form> ui;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace arvolt32
