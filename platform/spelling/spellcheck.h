#pragma once
// Spell checking on Hunspell: a checker (dictionary, suggestions, an ignore list and a user word list),
// the text buffer a check walks word by word, and the spell-check dialog that drives a buffer.
//
// The dialog checks a buffer from its read position: it asks the buffer for the next word, passes over
// the words the checker knows, and shows the first one it does not know (selected in the document by the
// buffer, with its line as context and up to MaxSuggestions suggestions). The user's answer acts on the
// buffer (Change and Change All replace the word through it) and the dialog moves on to the next unknown
// word; it closes by itself at the end of the buffer. Check returns 0 when nothing was found, 1 when the
// check went through to the end after finding something, 2 when the user cancelled (or the dictionary is
// missing). The dialog is shown with platform::execModal, once per check, so a test plays the user with
// script().modal(dialog's objectName, handler) and answers every word in one handler.
//
// Dictionaries: <Language>.aff and <Language>.dic from the dialog's DictionaryPath folder when it has
// them ("APPLICATIONPATH" stands for the program folder), else from the first of spellDictionaryFolders()
// that does (the system's Hunspell folders). A loaded dictionary is kept for the program's run and shared
// by every checker. The user word list is a text file of one word a line (UTF-8), UserDictionary, in the
// DictionaryPath folder (the program folder when none is set); Add appends to it.

#include <QDialog>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>
#include <memory>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextEdit;

namespace platform {

// The folders searched for a dictionary after the dialog's own: the system's Hunspell folders.
QStringList spellDictionaryFolders();
// Replaces that list (tests: an empty list leaves only the dialog's own folder); reset restores it.
void setSpellDictionaryFolders(const QStringList& folders);
void resetSpellDictionaryFolders();

class SpellEngine;

class SpellChecker {
 public:
  SpellChecker();
  ~SpellChecker();

  // Opens <language>.aff and <language>.dic from the first folder that holds both; false when none does.
  bool open(const QString& language, const QStringList& folders);
  bool isOpen() const;
  QString dictionaryFile() const;  // the .dic file in use; "" when none

  // A word is right when the dictionary knows it, it is on the user word list, or it is ignored.
  bool check(const QString& word) const;
  // The dictionary's suggestions for a word, at most `max` of them, best first.
  QStringList suggest(const QString& word, int max) const;

  // Ignore All: the word counts as right for this checker's life.
  void ignoreAll(const QString& word);
  bool isIgnored(const QString& word) const;
  void clearIgnored();

  // The user word list: read from the file (a missing file gives an empty list).
  void setUserDictionary(const QString& path);
  QString userDictionary() const { return userFile_; }
  // Puts the word on the list and appends it to the file (written atomically); false when the file
  // could not be written: the word then stays on the list for the run only.
  bool addWord(const QString& word);
  bool isUserWord(const QString& word) const;
  QStringList userWords() const { return userWords_; }

 private:
  std::shared_ptr<SpellEngine> engine_;
  QSet<QString> ignored_;
  QString userFile_;
  QStringList userWords_;
  QSet<QString> userSet_;
};

// The text a check walks: a data buffer holding one piece of the text at a time (a line, as a rule), the
// read position in it and the place of the last word found. Positions of the word count from 1;
// WordEnd is the position just behind its last character.
class TSpellBuffer {
 public:
  static constexpr int DefaultBufferSize = 8192;

  virtual ~TSpellBuffer() = default;

  // The set-up: a data buffer of BufferSize() + 4096 characters, filled by FillBuffer. A derived class
  // calls it at the end of its constructor.
  void setupBuffer();
  virtual int bufferSize() const { return DefaultBufferSize; }
  // Puts the next piece of text into the data buffer with setData (a terminating zero, when added, is
  // counted in its length).
  virtual void fillBuffer() = 0;
  // The next word from the read position; "" at the end of the text. The base scans the data buffer.
  virtual QString getNextWord();
  // Shows the last word found (selects it in the document).
  virtual void selectWord() = 0;
  // Replaces the last word found by the text; the base keeps the data buffer and the read position in
  // step, so the scan goes on behind the replacement.
  virtual void replaceWord(const QString& replacement);
  virtual bool Modified() const = 0;
  virtual void setModified(bool modified) = 0;

  // The piece of text the last word stands in (the data buffer without its terminating zero).
  QString context() const;

  // Text between "<" and ">" (over several pieces when a tag runs on) and character entities ("&amp;",
  // "&#160;") are passed over.
  bool htmlSupport() const { return htmlSupport_; }
  void setHTMLSupport(bool on) { htmlSupport_ = on; }

  // The data buffer and the count of its characters in use.
  const QString& data() const { return data_; }
  int length() const { return length_; }
  int wordStart() const { return wordStart_; }  // from 1
  int wordEnd() const { return wordEnd_; }      // from 1, behind the word

 protected:
  // What FillBuffer puts into the data buffer: the text and the count of its characters in use.
  void setData(const QString& data, int length);
  // From 0: the next character the scan looks at.
  void setReadPos(int pos) { readPos_ = pos; }
  // The pack's word scan over Data[ReadPos .. Length): letters with apostrophes inside them; a run of
  // letters and digits that holds a digit is no word. Stops at a zero character.
  QString scanWord();

 private:
  bool htmlSupport_ = true;
  QString data_;
  int length_ = 0;
  int readPos_ = 0;
  int wordStart_ = 0;
  int wordEnd_ = 0;
  bool inTag_ = false;
};

// A buffer over a text of lines, filled one line at a time from line 1: a line that is not empty goes
// into the data buffer with a terminating zero; when the scan finds no more words in it, the next line is
// filled, until the last line.
class TLineSpellBuffer : public TSpellBuffer {
 public:
  virtual int LineCount() const = 0;
  virtual QString LineText(int line) const = 0;  // from 1
  void fillBuffer() override;
  QString getNextWord() override;

  // The line in the data buffer, from 1.
  int currentLine() const { return currentLine_; }

 protected:
  void setCurrentLine(int line) { currentLine_ = line; }

 private:
  int currentLine_ = 1;
};

// A buffer over a plain text (the pack's buffer for ordinary edit controls).
class TTextSpellBuffer : public TLineSpellBuffer {
 public:
  explicit TTextSpellBuffer(const QString& text);
  int LineCount() const override { return int(lines_.size()); }
  QString LineText(int line) const override { return lines_.value(line - 1); }
  void selectWord() override {}
  void replaceWord(const QString& replacement) override;
  bool Modified() const override { return modified_; }
  void setModified(bool modified) override { modified_ = modified; }
  // The text with the replacements made (lines joined by LF).
  QString Text() const { return lines_.join(QLatin1Char('\n')); }

 private:
  QStringList lines_;
  bool modified_ = false;
};

class TSpellDlg : public QDialog {
  Q_OBJECT
 public:
  enum Result { srNothingFound = 0, srChecked = 1, srCancelled = 2 };

  explicit TSpellDlg(QWidget* parent = nullptr);
  ~TSpellDlg() override;

  // --- settings ---
  // Otherwise the Suggest button asks for them.
  bool suggestAutomatically() const { return suggestAutomatically_; }
  void setSuggestAutomatically(bool on) { suggestAutomatically_ = on; }
  int maxSuggestions() const { return maxSuggestions_; }
  void setMaxSuggestions(int count) { maxSuggestions_ = count; }
  // Add asks before the word goes to the user word list.
  bool confirmAdd() const { return confirmAdd_; }
  void setConfirmAdd(bool on) { confirmAdd_ = on; }
  // A folder; "APPLICATIONPATH" is the program folder.
  QString DictionaryPath() const { return dictionaryPath_; }
  void setDictionaryPath(const QString& path) { dictionaryPath_ = path; }
  QString language() const { return language_; }
  void setLanguage(const QString& language) { language_ = language; }
  QString userDictionary() const { return userDictionary_; }
  void setUserDictionary(const QString& name) { userDictionary_ = name; }
  bool htmlSupport() const { return htmlSupport_; }
  void setHTMLSupport(bool on) { htmlSupport_ = on; }

  // Loads the dictionary when it is not loaded yet; when it cannot be found, says so and returns false.
  bool openDictionary();
  // Checks the buffer (see above): 0, 1 or 2.
  int check(TSpellBuffer& buffer);
  // Around a series of checks: no completion message after each of them.
  void Open();
  void Close();
  // Counts the words of the buffer (Distinct: without regard to case) and shows them in "Word Count".
  void WordCount(TSpellBuffer& buffer, int& Words, int& Distinct);
  // How a check ended, in an information box: "No errors found. Spell checking complete..." for 0,
  // "Spell checking complete." for 1, nothing for 2.
  static void reportResult(int result);

  SpellChecker& checker() { return checker_; }
  // The resolved places of the dictionary folder and of the user word list.
  QString dictionaryFolder() const;
  QString userDictionaryFile() const;

  // The word shown; the dialog's controls show its line (ContextView, the word marked), the replacement
  // (ChangeToEdit: the first suggestion, or the word itself) and the suggestions (SuggestionList).
  QString currentWord() const { return word_; }

 public Q_SLOTS:
  // The close box and Cancel end the check as cancelled.
  void reject() override;

 private Q_SLOTS:
  void ignoreClick();
  void ignoreAllClick();
  void changeClick();
  void changeAllClick();
  void addClick();
  void suggestClick();

 private:
  // Moves to the next unknown word and shows it; false at the end of the buffer.
  bool advance();
  // The next word, or the end of the check (the dialog closes).
  void next();
  void showWord();

  bool suggestAutomatically_ = true;
  int maxSuggestions_ = 10;
  bool confirmAdd_ = true;
  QString dictionaryPath_;
  QString language_ = QStringLiteral("en_US");
  QString userDictionary_ = QStringLiteral("CUSTOM.DIC");
  bool htmlSupport_ = true;

  QTextEdit* contextView_ = nullptr;
  QLineEdit* changeToEdit_ = nullptr;
  QListWidget* suggestionList_ = nullptr;
  QPushButton* ignoreBtn_ = nullptr;
  QPushButton* ignoreAllBtn_ = nullptr;
  QPushButton* changeBtn_ = nullptr;
  QPushButton* changeAllBtn_ = nullptr;
  QPushButton* addBtn_ = nullptr;
  QPushButton* suggestBtn_ = nullptr;
  QPushButton* cancelBtn_ = nullptr;

  SpellChecker checker_;
  QHash<QString, QString> changeAll_;  // Change All: word -> replacement, for the dialog's life
  TSpellBuffer* buffer_ = nullptr;
  QString word_;
  bool changed_ = false;  // the running check replaced a word
  bool series_ = false;
};

}  // namespace platform
