#pragma once
// The find window: the search text, the direction and the case option. It stays open beside the main
// window; "&Find" searches the main window's text from its selection, Cancel closes it.

#include <QDialog>
#include <array>
#include <memory>
#include <optional>

class QRadioButton;

namespace Ui {
class frmFind;
}

namespace nimbrel {

class frmEditor;
struct Search;

class frmFind : public QDialog {
  Q_OBJECT

 public:
  explicit frmFind(frmEditor* editor);
  ~frmFind() override;

  // Shows the window (bringing it forward when open) with the search text selected; an empty window
  // takes the last search.
  void showFor(const std::optional<Search>& last);
  // Moves the window (when open) below or above the place given in screen coordinates when it covers it,
  // so that a match it found is not hidden behind it.
  void keepClearOf(const QRect& place);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private Q_SLOTS:
  void cmdFind_Click();
  void cmdcancel_Click();

 private:
  // The search the window's controls describe.
  Search currentSearch() const;

  std::unique_ptr<Ui::frmFind> ui;
  std::array<QRadioButton*, 2> optDirection{};
  frmEditor* editor_;
};

}  // namespace nimbrel
