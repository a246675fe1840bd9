#pragma once
// The find window: the search text, the direction and the case option. It stays open beside the window
// that opened it; "&Find" hands the search to that window (findRequested), Cancel closes it.

#include <QDialog>
#include <QString>
#include <array>
#include <memory>
#include <optional>

class QRadioButton;

namespace Ui {
class frmFind;
}

namespace nimbrel {

// A search as the find window last ran it; Find Next repeats it.
struct Search {
  QString text;
  bool down = true;
  bool matchCase = false;
};

class frmFind : public QDialog {
  Q_OBJECT

 public:
  explicit frmFind(QWidget* owner);
  ~frmFind() override;

  // Shows the window (bringing it forward when open) with the search text selected; an empty window
  // takes the last search.
  void showFor(const std::optional<Search>& last);
  // Moves the window (when open) below or above the place given in screen coordinates when it covers it,
  // so that a match it found is not hidden behind it.
  void keepClearOf(const QRect& place);

 Q_SIGNALS:
  // "&Find" with a search text: the owner searches its text.
  void findRequested(const Search& search);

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
};

}  // namespace nimbrel
