/*
 * Wraps Hunspell dictionaries in a checker that also keeps an ignore list and a user word list,
 * scans text buffers word by word, and runs the dialog that walks a buffer from one unknown word
 * to the next. SpellEngine::load keeps one engine per .dic path in a static table, so every
 * SpellChecker that opens the same file shares it. TSpellBuffer::scanWord moves readPos_ through
 * data_ and records 1-based wordStart_/wordEnd_, which replaceWord, context and the dialog's
 * showWord all rely on. TLineSpellBuffer refills data_ one line at a time whenever a scan comes
 * back empty. TSpellDlg::check opens the dictionary and loads the user list; advance then pulls
 * words until one fails the checker and has no Change All entry, and each button acts on buffer_
 * and calls next, which ends the modal run with srChecked at the end of the buffer.
 */
#include "platform/spelling/spellcheck.h"

#include <hunspell.hxx>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>
#include <string>

#include "platform/base/app.h"
#include "platform/dialogs/modal.h"
#include "platform/dialogs/prompts.h"
#include "platform/files/fileread.h"
#include "platform/files/filewrite.h"

namespace platform {

// ---------------------------------------------------------------- dictionaries

namespace {

// Built on the first call and returned by reference; it is read only while no override is set.
const QStringList& systemDictionaryFolders() {
  static const QStringList folders = {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
                                      QStringLiteral("/usr/share/myspell/dicts")};
  return folders;
}

// Disengaged until setSpellDictionaryFolders is called. An empty list set there still counts as an
// override, so spellDictionaryFolders then returns no system folders at all.
std::optional<QStringList>& folderOverride() {
  static std::optional<QStringList> folders;
  return folders;
}

}  // namespace

QStringList spellDictionaryFolders() { return folderOverride() ? *folderOverride() : systemDictionaryFolders(); }
void setSpellDictionaryFolders(const QStringList& folders) { folderOverride() = folders; }
void resetSpellDictionaryFolders() { folderOverride().reset(); }

// One loaded Hunspell dictionary and the encoding of its words.
class SpellEngine {
 public:
  SpellEngine(const QString& aff, const QString& dic)
      : hunspell_(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData()), dic_(dic) {
    // utf8_ comes from the encoding the dictionary declares, compared without regard to case; any
    // other declared encoding is treated as ISO 8859-1 by encode and decode.
    utf8_ = QString::fromStdString(hunspell_.get_dict_encoding()).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
  }

  const QString& dictionaryFile() const { return dic_; }

  // A word that cannot be written in the dictionary's encoding is reported as misspelled.
  bool spell(const QString& word) {
    const std::optional<std::string> w = encode(word);
    return w && hunspell_.spell(*w);
  }

  // Keeps Hunspell's order and stops once max words are collected: with max 3 and seven
  // suggestions, the first three come back; max 0 gives none.
  QStringList suggest(const QString& word, int max) {
    QStringList out;
    const std::optional<std::string> w = encode(word);
    if (!w) return out;
    for (const std::string& s : hunspell_.suggest(*w)) {
      if (out.size() >= max) break;
      out << decode(s);
    }
    return out;
  }

  // The engines loaded so far, by their .dic file: a dictionary is read once a run.
  static std::shared_ptr<SpellEngine> load(const QString& aff, const QString& dic) {
    // Keyed by the .dic path alone, so a later call with the same .dic but another .aff gets the
    // first engine back. loaded[dic] inserts an empty entry, which the next line fills on first
    // use; engines stay in the table for the whole run.
    static QHash<QString, std::shared_ptr<SpellEngine>> loaded;
    auto& engine = loaded[dic];
    if (!engine) engine = std::make_shared<SpellEngine>(aff, dic);
    return engine;
  }

 private:
  // The word in the dictionary's encoding (UTF-8, else ISO 8859-1); none when it cannot be written in it.
  std::optional<std::string> encode(const QString& word) const {
    if (utf8_) return word.toStdString();
    // In ISO 8859-1 mode, a character above U+00FF has no byte, so the whole word is refused
    // rather than converted lossily.
    for (const QChar c : word)
      if (c.unicode() > 0xFF) return std::nullopt;
    return word.toLatin1().toStdString();
  }
  QString decode(const std::string& s) const {
    return utf8_ ? QString::fromStdString(s) : QString::fromLatin1(s.data(), qsizetype(s.size()));
  }

  Hunspell hunspell_;
  QString dic_;
  // Overwritten in the constructor from the dictionary's declared encoding.
  bool utf8_ = true;
};

// ---------------------------------------------------------------- checker

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

// Folders are tried in order and empty entries are skipped; the first folder holding both files
// wins and replaces engine_. When none does, engine_ is left as it was, so a dictionary opened
// earlier stays in use.
bool SpellChecker::open(const QString& language, const QStringList& folders) {
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    const QDir dir(folder);
    const QString aff = dir.filePath(language + QStringLiteral(".aff"));
    const QString dic = dir.filePath(language + QStringLiteral(".dic"));
    if (QFileInfo(aff).isFile() && QFileInfo(dic).isFile()) {
      engine_ = SpellEngine::load(aff, dic);
      return true;
    }
  }
  return false;
}

bool SpellChecker::isOpen() const { return engine_ != nullptr; }

QString SpellChecker::dictionaryFile() const { return engine_ ? engine_->dictionaryFile() : QString(); }

bool SpellChecker::check(const QString& word) const {
  // The ignore and user lists are consulted first, so those words count as right even when no
  // dictionary is open; any other word is wrong without an engine.
  if (isIgnored(word) || isUserWord(word)) return true;
  return engine_ && engine_->spell(word);
}

QStringList SpellChecker::suggest(const QString& word, int max) const {
  // No engine, or a max of zero or less, gives an empty list.
  return engine_ && max > 0 ? engine_->suggest(word, max) : QStringList();
}

void SpellChecker::ignoreAll(const QString& word) { ignored_.insert(word); }
bool SpellChecker::isIgnored(const QString& word) const { return ignored_.contains(word); }
void SpellChecker::clearIgnored() { ignored_.clear(); }

void SpellChecker::setUserDictionary(const QString& path) {
  // userFile_ is set even when the file cannot be read, so a later addWord still tries to write to
  // it.
  userFile_ = path;
  userWords_.clear();
  userSet_.clear();
  QByteArray bytes;
  if (path.isEmpty() || !readFileBytes(path, bytes)) return;
  // Split on LF and trimmed, which also drops the CR of CRLF lines. A duplicate keeps only its
  // first occurrence, and userSet_ mirrors userWords_ for fast lookups.
  for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
    const QString word = line.trimmed();
    if (word.isEmpty() || userSet_.contains(word)) continue;
    userWords_ << word;
    userSet_.insert(word);
  }
}

bool SpellChecker::addWord(const QString& word) {
  if (word.isEmpty()) return true;
  // The word joins the in-memory list before the file is touched, so it counts as right for the
  // run even if the write fails.
  if (!userSet_.contains(word)) {
    userWords_ << word;
    userSet_.insert(word);
  }
  if (userFile_.isEmpty()) return true;  // a list for the run only
  // The file as it is now (another window may have added to it), with the word appended; a file that
  // cannot be read is not written over.
  QByteArray bytes;
  if (!readFileToRewrite(userFile_, bytes)) return false;
  // Lines are compared trimmed; a word already in the file gives true without rewriting it.
  for (const QByteArray& line : bytes.split('\n'))
    if (QString::fromUtf8(line).trimmed() == word) return true;
  // Keeps the word on its own line: a file holding "alpha" with no final newline becomes
  // "alpha\nbeta\n" when "beta" is added.
  if (!bytes.isEmpty() && !bytes.endsWith('\n')) bytes += '\n';
  bytes += word.toUtf8() + '\n';
  return writeFileAtomically(userFile_, bytes);
}

bool SpellChecker::isUserWord(const QString& word) const {
  // A word on the list is also right capitalised or in capitals.
  return userSet_.contains(word) || userSet_.contains(word.toLower());
}

// ---------------------------------------------------------------- buffers

namespace {

// The straight apostrophe and U+2019, the right single quotation mark.
bool isApostrophe(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

// The end of a character entity starting at `pos` ("&amp;", "&#160;", "&#xA0;"): the index behind its
// ";", or `pos` when none starts there.
int entityEnd(const QString& data, int pos, int end) {
  int i = pos + 1;
  // Looks at most 11 characters past the '&': an optional '#', then at least one ASCII letter or
  // digit, then ';'. For "&amp;" at 0, i runs to 4, data[4] is ';', and 5 is returned; "&;" and "&
  // x" give pos.
  const int limit = std::min(end, pos + 12);
  if (i < limit && data[i] == QLatin1Char('#')) ++i;
  const int first = i;
  while (i < limit && data[i].isLetterOrNumber() && data[i].unicode() < 0x80) ++i;
  if (i > first && i < limit && data[i] == QLatin1Char(';')) return i + 1;
  return pos;
}

}  // namespace

void TSpellBuffer::setupBuffer() {
  data_.reserve(bufferSize() + 4096);
  readPos_ = 0;
  fillBuffer();
}

QString TSpellBuffer::getNextWord() { return scanWord(); }

void TSpellBuffer::setData(const QString& data, int length) {
  data_ = data;
  length_ = length;
}

QString TSpellBuffer::scanWord() {
  // Bounded by both length_ and the real size, in case setData was given a length past the string.
  const int end = std::min(length_, int(data_.size()));
  int pos = readPos_;
  while (pos < end) {
    const QChar c = data_[pos];
    // Stops at the terminator fillBuffer appends; readPos_ stays on it, so later calls stop there
    // again until the buffer is refilled.
    if (c.isNull()) break;
    if (htmlSupport_) {
      // inTag_ is a member, so a tag still open at the end of one line keeps skipping text on the
      // next fill.
      if (inTag_) {
        if (c == QLatin1Char('>')) inTag_ = false;
        ++pos;
        continue;
      }
      if (c == QLatin1Char('<')) {
        inTag_ = true;
        ++pos;
        continue;
      }
      // An '&' that starts no entity falls through and is skipped below as a non-letter.
      if (c == QLatin1Char('&')) {
        const int after = entityEnd(data_, pos, end);
        if (after > pos) {
          pos = after;
          continue;
        }
      }
    }
    if (!c.isLetterOrNumber()) {
      ++pos;
      continue;
    }
    const int start = pos;
    bool number = false;
    // Letters, digits and combining marks extend the word. An apostrophe counts only between two
    // letters, so "don't" is one word, while "dogs'" ends at the s; pos - 1 is always at or after
    // start here.
    while (pos < end) {
      const QChar d = data_[pos];
      if (d.isLetterOrNumber() || d.isMark()) {
        number = number || d.isNumber();
        ++pos;
      } else if (isApostrophe(d) && pos + 1 < end && data_[pos + 1].isLetter() && data_[pos - 1].isLetter()) {
        ++pos;
      } else {
        break;
      }
    }
    // A run holding any digit is dropped whole ("abc123"), and the scan goes on from its end.
    if (number) continue;
    // Stored from 1: in "a cat", "cat" has start 2 and pos 5, giving wordStart_ 3 and wordEnd_ 6.
    wordStart_ = start + 1;
    wordEnd_ = pos + 1;
    readPos_ = pos;
    return data_.mid(start, pos - start);
  }
  readPos_ = pos;
  return {};
}

void TSpellBuffer::replaceWord(const QString& replacement) {
  // Back to 0-based: with wordStart_ 3, wordEnd_ 6 and "cats", 3 characters at index 2 are
  // replaced, length_ grows by 1, readPos_ becomes 6 and wordEnd_ 7, so the replacement is not
  // scanned again.
  const int start = wordStart_ - 1;
  const int length = wordEnd_ - wordStart_;
  data_.replace(start, length, replacement);
  length_ += int(replacement.size()) - length;
  readPos_ = start + int(replacement.size());
  wordEnd_ = wordStart_ + int(replacement.size());
}

QString TSpellBuffer::context() const {
  QString text = data_.left(length_);
  // Drops the terminator fillBuffer added, so the view shows just the line.
  if (text.endsWith(QChar(0))) text.chop(1);
  return text;
}

void TLineSpellBuffer::fillBuffer() {
  QString line = LineText(currentLine_);
  // An empty line gets length 0, so scanWord returns "" at once and getNextWord moves on to the
  // next line.
  if (line.isEmpty()) {
    setData(line, 0);
    return;
  }
  line += QChar(0);
  setData(line, int(line.size()));
}

QString TLineSpellBuffer::getNextWord() {
  QString word = scanWord();
  // Moves on while the line has no more words. The loop stops once the last line has been scanned,
  // and currentLine_ then stays on it, so later calls return "".
  while (word.isEmpty() && currentLine_ < LineCount()) {
    ++currentLine_;
    setReadPos(0);
    fillBuffer();
    word = scanWord();
  }
  return word;
}

TTextSpellBuffer::TTextSpellBuffer(const QString& text) {
  QString t = text;
  // CRLF is replaced first so that it becomes one line break, not two; lone CRs follow.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lines_ = t.split(QLatin1Char('\n'));
  // Called here, after lines_ is set, because fillBuffer reads the text through the virtual
  // LineText.
  setupBuffer();
}

void TTextSpellBuffer::replaceWord(const QString& replacement) {
  // lines_ is edited before the base call, because the base moves wordEnd_; the base then keeps
  // data_ and the read position in step.
  if (currentLine() >= 1 && currentLine() <= lines_.size())
    lines_[currentLine() - 1].replace(wordStart() - 1, wordEnd() - wordStart(), replacement);
  modified_ = true;
  TSpellBuffer::replaceWord(replacement);
}

// ---------------------------------------------------------------- dialog

TSpellDlg::TSpellDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SpellDlg"));
  setWindowTitle(QStringLiteral("Spell Check"));
  contextView_ = new QTextEdit(this);
  contextView_->setObjectName(QStringLiteral("ContextView"));
  contextView_->setReadOnly(true);
  contextView_->setFixedHeight(64);
  changeToEdit_ = new QLineEdit(this);
  changeToEdit_->setObjectName(QStringLiteral("ChangeToEdit"));
  suggestionList_ = new QListWidget(this);
  suggestionList_->setObjectName(QStringLiteral("SuggestionList"));
  // No button is auto-default, so Enter goes only to Change, which is made default below.
  const auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    b->setAutoDefault(false);
    return b;
  };
  ignoreBtn_ = button("IgnoreBtn", QStringLiteral("&Ignore"));
  ignoreAllBtn_ = button("IgnoreAllBtn", QStringLiteral("I&gnore All"));
  addBtn_ = button("AddBtn", QStringLiteral("&Add"));
  changeBtn_ = button("ChangeBtn", QStringLiteral("&Change"));
  changeAllBtn_ = button("ChangeAllBtn", QStringLiteral("C&hange All"));
  suggestBtn_ = button("SuggestBtn", QStringLiteral("&Suggest"));
  cancelBtn_ = button("CancelBtn", QStringLiteral("Cancel"));
  changeBtn_->setDefault(true);

  auto* left = new QVBoxLayout;
  // Each label is buddy to its control, so the label's & shortcut moves focus to that control.
  const auto label = [this, left](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    left->addWidget(l);
    left->addWidget(buddy);
  };
  label(QStringLiteral("Not in dictionary:"), contextView_);
  label(QStringLiteral("Change &to:"), changeToEdit_);
  label(QStringLiteral("Suggestio&ns:"), suggestionList_);
  auto* right = new QVBoxLayout;
  for (QPushButton* b : {ignoreBtn_, ignoreAllBtn_, addBtn_, changeBtn_, changeAllBtn_, suggestBtn_}) right->addWidget(b);
  right->addStretch();
  right->addWidget(cancelBtn_);
  auto* top = new QHBoxLayout(this);
  top->addLayout(left, 1);
  top->addLayout(right);
  resize(420, 300);

  connect(ignoreBtn_, &QPushButton::clicked, this, &TSpellDlg::ignoreClick);
  connect(ignoreAllBtn_, &QPushButton::clicked, this, &TSpellDlg::ignoreAllClick);
  connect(addBtn_, &QPushButton::clicked, this, &TSpellDlg::addClick);
  connect(changeBtn_, &QPushButton::clicked, this, &TSpellDlg::changeClick);
  connect(changeAllBtn_, &QPushButton::clicked, this, &TSpellDlg::changeAllClick);
  connect(suggestBtn_, &QPushButton::clicked, this, &TSpellDlg::suggestClick);
  connect(cancelBtn_, &QPushButton::clicked, this, &TSpellDlg::reject);
  // Picking a suggestion copies it into Change to; the empty text sent when the list is cleared
  // leaves the edit alone.
  connect(suggestionList_, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    if (!text.isEmpty()) changeToEdit_->setText(text);
  });
  connect(suggestionList_, &QListWidget::itemDoubleClicked, this, [this] { changeClick(); });
}

TSpellDlg::~TSpellDlg() = default;

QString TSpellDlg::dictionaryFolder() const {
  // Matched without regard to case.
  if (dictionaryPath_.compare(QLatin1String("APPLICATIONPATH"), Qt::CaseInsensitive) == 0) return programFolder();
  return dictionaryPath_;
}

QString TSpellDlg::userDictionaryFile() const {
  // An absolute name is used as it stands; a relative one sits in the dictionary folder, or in the
  // program folder when none is set: "CUSTOM.DIC" with no DictionaryPath gives <program
  // folder>/CUSTOM.DIC.
  if (userDictionary_.isEmpty() || QDir::isAbsolutePath(userDictionary_)) return userDictionary_;
  const QString folder = dictionaryFolder();
  return QDir(folder.isEmpty() ? programFolder() : folder).filePath(userDictionary_);
}

bool TSpellDlg::openDictionary() {
  // Once open, no search is made, so a language set later does not reopen the dictionary.
  if (checker_.isOpen()) return true;
  QStringList folders;
  // The dialog's own folder is tried before the system folders.
  if (!dictionaryFolder().isEmpty()) folders << dictionaryFolder();
  folders << spellDictionaryFolders();
  if (checker_.open(language_, folders)) return true;
  MessageDlg(QStringLiteral("The spelling dictionary \"%1\" cannot be found. Spell checking is not available.")
                 .arg(language_ + QStringLiteral(".dic")),
             mtError, mbOK);
  return false;
}

void TSpellDlg::Open() { series_ = true; }
void TSpellDlg::Close() {
  series_ = false;
  if (isVisible()) hide();
}

int TSpellDlg::check(TSpellBuffer& buffer) {
  if (!openDictionary()) return srCancelled;
  // Reread on each check, so words another window has added to the file are picked up.
  checker_.setUserDictionary(userDictionaryFile());
  buffer.setHTMLSupport(htmlSupport_);
  buffer_ = &buffer;
  changed_ = false;
  int result = srNothingFound;
  // When advance finds nothing on its first call, no dialog is shown; Change All replacements made
  // on the way still turn the result into srChecked. After the modal run, any result other than
  // srChecked counts as cancelled.
  if (advance()) result = execModal(*this) == srChecked ? srChecked : srCancelled;
  else if (changed_) result = srChecked;
  // Cleared so that the button slots do nothing once the check is over.
  buffer_ = nullptr;
  word_.clear();
  if (!series_) reportResult(result);
  return result;
}

void TSpellDlg::reportResult(int result) {
  if (result == srCancelled) return;
  MessageDlg(result == srNothingFound ? QStringLiteral("No errors found. Spell checking complete...")
                                      : QStringLiteral("Spell checking complete."),
             mtInformation, mbOK);
}

bool TSpellDlg::advance() {
  for (;;) {
    const QString word = buffer_->getNextWord();
    if (word.isEmpty()) return false;
    if (checker_.check(word)) continue;
    // Change All entries persist for the dialog's life, so matches are replaced silently in later
    // checks too.
    const auto change = changeAll_.constFind(word);
    if (change != changeAll_.constEnd()) {
      buffer_->selectWord();
      buffer_->replaceWord(*change);
      changed_ = true;
      continue;
    }
    word_ = word;
    buffer_->selectWord();
    showWord();
    return true;
  }
}

void TSpellDlg::showWord() {
  // The new line goes in unmarked (the view would give it the format at its caret, the last word's
  // mark), and only the word is marked.
  contextView_->setCurrentCharFormat(QTextCharFormat());
  contextView_->setPlainText(buffer_->context());
  QTextCursor mark(contextView_->document());
  // The buffer's 1-based positions become 0-based document positions.
  mark.setPosition(buffer_->wordStart() - 1);
  mark.setPosition(buffer_->wordEnd() - 1, QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setForeground(Qt::red);
  f.setFontWeight(QFont::Bold);
  mark.mergeCharFormat(f);
  mark.clearSelection();
  contextView_->setTextCursor(mark);
  contextView_->ensureCursorVisible();
  suggestionList_->clear();
  // Starts with the word itself; the first suggestion replaces it when suggestions come
  // automatically.
  changeToEdit_->setText(word_);
  suggestBtn_->setVisible(!suggestAutomatically_);
  if (suggestAutomatically_) suggestClick();
}

void TSpellDlg::suggestClick() {
  if (word_.isEmpty()) return;
  suggestionList_->clear();
  suggestionList_->addItems(checker_.suggest(word_, maxSuggestions_));
  // Selecting row 0 sends currentTextChanged, which puts the first suggestion into Change to.
  if (suggestionList_->count() > 0) suggestionList_->setCurrentRow(0);
}

void TSpellDlg::next() {
  // done ends execModal with srChecked, which check reports.
  if (!advance()) done(srChecked);
}

void TSpellDlg::ignoreClick() {
  if (!buffer_) return;
  next();
}

void TSpellDlg::ignoreAllClick() {
  if (!buffer_) return;
  // Goes to the checker that the dialog owns, so the word stays ignored in later checks by this
  // dialog.
  checker_.ignoreAll(word_);
  next();
}

void TSpellDlg::changeClick() {
  if (!buffer_) return;
  buffer_->replaceWord(changeToEdit_->text());
  changed_ = true;
  next();
}

void TSpellDlg::changeAllClick() {
  if (!buffer_) return;
  // Stored before replacing, so advance replaces the word's later occurrences; a second Change All
  // for the same word overwrites the entry.
  changeAll_.insert(word_, changeToEdit_->text());
  changeClick();
}

void TSpellDlg::addClick() {
  if (!buffer_) return;
  if (confirmAdd_ && MessageDlg(QStringLiteral("Add \"%1\" to the user dictionary?").arg(word_), mtConfirmation,
                               mbYes | mbNo) != mrYes)
    return;
  // On failure the word is still on the in-memory list, as the message says.
  if (!checker_.addWord(word_))
    MessageDlg(QStringLiteral("The user dictionary %1 cannot be written; \"%2\" is known until the program ends.")
                   .arg(QDir::toNativeSeparators(checker_.userDictionary()), word_),
               mtWarning, mbOK);
  next();
}

void TSpellDlg::reject() { done(srCancelled); }

// Counts from the buffer's current read position and uses the words up: "The the cat" gives Words
// 3 and Distinct 2.
void TSpellDlg::WordCount(TSpellBuffer& buffer, int& Words, int& Distinct) {
  buffer.setHTMLSupport(htmlSupport_);
  QSet<QString> distinct;
  Words = 0;
  for (QString w = buffer.getNextWord(); !w.isEmpty(); w = buffer.getNextWord()) {
    ++Words;
    distinct.insert(w.toLower());
  }
  Distinct = int(distinct.size());
  MessageBox(QStringLiteral("Words: %1\nDistinct words: %2").arg(Words).arg(Distinct), QStringLiteral("Word Count"),
             vbOKOnly | vbInformation);
}

}  // namespace platform
