#pragma once
// The help window: one per help file, showing the file's pages (see help.h for the file's form) with
// its topics beside them, and one more for the built-in page on using help.

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include "platform/help/helprequest.h"

class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QTextBrowser;
class QUrl;

namespace platform {

class HelpWindow final : public QWidget {
  Q_OBJECT
 public:
  struct Topic {
    int context = 0;
    QString title;
    QStringList keywords;
  };

  // Carries out a request of WinHelp: opens the file's window (or brings the open one forward) at the
  // topic asked for, or closes it (Quit). False, showing nothing, when the help file cannot be read.
  static bool request(const HelpRequest& request);
  // The open window of a help file (any spelling of its path), or of the page on using help (an
  // empty name); nullptr when none is open.
  static HelpWindow* find(const QString& helpFile);

  QString helpFile() const { return file_; }
  QTextBrowser* browser() const { return browser_; }
  QListWidget* topicList() const { return topicList_; }
  QLineEdit* topicFilter() const { return filter_; }
  bool topicsShown() const;
  // The topics of the file: its level 1 and 2 headings that carry a "context-<number>" anchor, in
  // the file's order, with the keywords given for their numbers.
  const QList<Topic>& topics() const { return topics_; }

  void showContents();
  void showTopics();
  // False when the file has no anchor for the number.
  bool showContext(int context);
  // The first topic whose keywords hold the key; else the first whose keyword starts with it; else
  // the topics list, filtered by the key. False when no keyword matched.
  bool showKey(const QString& key);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  explicit HelpWindow(const QString& helpFile);
  bool load();  // (re)reads the file when it changed since it was read; false when it cannot be read
  // Makes the window one of the modal window's own, so that it takes input while that window shows.
  void standBeside(QWidget* modal);
  void bringForward();
  void followLink(const QUrl& url);
  void filterTopics(const QString& text);
  void fitTopicList();
  void topicChosen(QListWidgetItem* item);
  QUrl documentUrl() const;

  QString file_;  // "" for the page on using help
  QString key_;   // the registry's key
  QDateTime loadedStamp_;
  qint64 loadedSize_ = -1;
  QList<Topic> topics_;
  QList<int> contexts_;                      // every context number with an anchor
  QList<QPair<int, QStringList>> keywords_;  // in the file's order

  QTextBrowser* browser_ = nullptr;
  QWidget* topicPanel_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QListWidget* topicList_ = nullptr;
  QPushButton* topicsButton_ = nullptr;
  QPushButton* back_ = nullptr;
  QPushButton* forward_ = nullptr;
};

}  // namespace platform
