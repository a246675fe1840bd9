#pragma once
// The HREF builder (TForm_RefB, window "HREF Builder"): a URL assembled from a scheme chosen from a list
// and the parts the scheme takes (host or address, path, file, target; a user name and password for
// telnet, a type for wais). The URL shows, read-only, as the user types; callers copy it on OK.

#include <QDialog>
#include <memory>

namespace Ui {
class TForm_RefB;
}

namespace arvolt32 {

// The URL of a scheme and the texts of the host, path, file and target boxes, each as typed:
// mailto and news: S:H; telnet: telnet://P:F@H; wais: wais://H/T/P; every other scheme: S://H, then
// "/" + P, "/" + F and "#" + T for each that is not empty.
QString assembleUrl(const QString& Scheme, const QString& Host, const QString& Path, const QString& File,
                    const QString& Target);

class TForm_RefB : public QDialog {
  Q_OBJECT
 public:
  explicit TForm_RefB(QWidget* parent = nullptr);
  ~TForm_RefB() override;

  // The text of the URL box: what the callers take.
  QString url() const;

 private Q_SLOTS:
  void ResourceLBChange();
  void URLChange();
  void OkButtonClick();
  void CancelButtonClick();

 private:
  void FormCreate();

  const std::unique_ptr<Ui::TForm_RefB> ui;
};

}  // namespace arvolt32
