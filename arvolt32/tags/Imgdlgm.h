#pragma once
// The image picker (TImgDlg): chooses an image file in its window with a preview, and hands back the
// file's full name, its name relative to the folder that was current when the picker started (with "/"
// between folders, letter case kept), and the image's width and height in pixels.

#include <QObject>
#include <QString>

namespace arvolt32 {

class TImgDlg : public QObject {
  Q_OBJECT
 public:
  explicit TImgDlg(QObject* owner = nullptr) : QObject(owner) {}

  // Shows the window; true when a file was chosen with OK. A cancelled run leaves the results as they
  // were.
  bool Execute();

  // After a successful Execute: the full path of the chosen file. A caller that wants a fresh result
  // empties it before.
  QString filename() const { return filename_; }
  void setFilename(const QString& name) { filename_ = name; }
  // The file types offered (the Filter, "Text|*.a|Other|*.b"): callers give the ImgFilter setting.
  void setFilter(const QString& filter) { filter_ = filter; }
  QString RelFileName() const { return relFileName_; }
  int IWidth() const { return width_; }   // 0 when the file could not be read as an image
  int IHeight() const { return height_; }

 private:
  QString filename_;
  QString filter_;
  QString relFileName_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace arvolt32
