/*
 * Provides spell checking over Hunspell dictionaries, which are searched for in a list of folders
 * and loaded at most once per .dic path. SpellChecker puts a per-run ignore list and a user word
 * list in front of the engine; the user list can be kept in a UTF-8 file with one word per line.
 * TSpellBuffer and its subclasses walk text word by word, skipping tags, entities and tokens that
 * contain digits. TSpellDlg drives the whole process: Check opens the dictionary, stops at each
 * unknown word, and then runs modally, with every button acting on the current word and advancing
 * to the next.
 */
#include "platform/spellcheck.h"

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

#include "platform/app.h"
#include "platform/modal.h"
#include "platform/prompts.h"
#include "platform/textfile.h"

namespace platform {

// ---------------------------------------------------------------- dictionaries

namespace {

const QStringList& systemDictionaryFolders() {
  static const QStringList folders = {QStringLiteral("/usr/share/hunspell"), QStringLiteral("/usr/share/myspell"),
                                      QStringLiteral("/usr/share/myspell/dicts")};
  return folders;
}

// An empty optional means the system folders are used; an empty list that was set explicitly means
// no folder is searched, so open finds nothing.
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
    // Any declared encoding other than UTF-8 is handled as ISO 8859-1 by encode and decode.
    utf8_ = QString::fromStdString(hunspell_.get_dict_encoding()).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
  }

  const QString& dictionaryFile() const { return dic_; }

  bool spell(const QString& word) {
    const std::optional<std::string> w = encode(word);
    return w && hunspell_.spell(*w);
  }

  QStringList suggest(const QString& word, int max) {
    QStringList out;
    const std::optional<std::string> w = encode(word);
    if (!w) return out;
    for (const std::string& s : hunspell_.suggest(*w)) {
      // Hunspell may return more suggestions than max; the rest are dropped.
      if (out.size() >= max) break;
      out << decode(s);
    }
    return out;
  }

  // The engines loaded so far, by their .dic file: a dictionary is read once a run.
  static std::shared_ptr<SpellEngine> load(const QString& aff, const QString& dic) {
    static QHash<QString, std::shared_ptr<SpellEngine>> loaded;
    // operator[] inserts an empty pointer on the first lookup, which is then filled. The key is
    // the .dic path alone, and the static table keeps every engine alive until the program ends.
    auto& engine = loaded[dic];
    if (!engine) engine = std::make_shared<SpellEngine>(aff, dic);
    return engine;
  }

 private:
  // The word in the dictionary's encoding (UTF-8, else ISO 8859-1); none when it cannot be written in it.
  std::optional<std::string> encode(const QString& word) const {
    if (utf8_) return word.toStdString();
    // A character above 0xFF cannot be written in ISO 8859-1. spell then treats the word as wrong,
    // and suggest offers nothing.
    for (const QChar c : word)
      if (c.unicode() > 0xFF) return std::nullopt;
    return word.toLatin1().toStdString();
  }
  QString decode(const std::string& s) const {
    return utf8_ ? QString::fromStdString(s) : QString::fromLatin1(s.data(), qsizetype(s.size()));
  }

  Hunspell hunspell_;
  QString dic_;
  bool utf8_ = true;
};

// ---------------------------------------------------------------- checker

SpellChecker::SpellChecker() = default;
SpellChecker::~SpellChecker() = default;

bool SpellChecker::open(const QString& language, const QStringList& folders) {
  // The first folder holding both the .aff and the .dic file wins, so the order of folders
  // decides. Empty entries are skipped rather than being read as the current folder.
  for (const QString& folder : folders) {
    if (folder.isEmpty()) continue;
    const QDir dir(folder);
    const QString aff = dir.filePath(language + QStringLiteral(".aff"));
    const QString dic = dir.filePath(language + QStringLiteral(".dic"));
    if (QFileInfo(aff).isFile() && QFileInfo(dic).isFile()) {
      // A failed open leaves any engine that is already loaded in place.
      engine_ = SpellEngine::load(aff, dic);
      return true;
    }
  }
  return false;
}

bool SpellChecker::isOpen() const { return engine_ != nullptr; }

QString SpellChecker::dictionaryFile() const { return engine_ ? engine_->dictionaryFile() : QString(); }

bool SpellChecker::check(const QString& word) const {
  // The two lists are checked before the engine. With no engine, only words on those lists count
  // as right.
  if (isIgnored(word) || isUserWord(word)) return true;
  return engine_ && engine_->spell(word);
}

QStringList SpellChecker::suggest(const QString& word, int max) const {
  // A max of zero or less yields no suggestions.
  return engine_ && max > 0 ? engine_->suggest(word, max) : QStringList();
}

void SpellChecker::ignoreAll(const QString& word) { ignored_.insert(word); }
bool SpellChecker::isIgnored(const QString& word) const { return ignored_.contains(word); }
void SpellChecker::clearIgnored() { ignored_.clear(); }

// Replaces the user list with the file's lines, trimmed, with blank lines and repeats dropped and
// first-seen order kept. The path is kept even when the file cannot be read, so addWord will still
// try that file.
void SpellChecker::setUserDictionary(const QString& path) {
  userFile_ = path;
  userWords_.clear();
  userSet_.clear();
  QByteArray bytes;
  if (path.isEmpty() || !readFileBytes(path, bytes)) return;
  for (const QString& line : QString::fromUtf8(bytes).split(QLatin1Char('\n'))) {
    const QString word = line.trimmed();
    if (word.isEmpty() || userSet_.contains(word)) continue;
    userWords_ << word;
    userSet_.insert(word);
  }
}

bool SpellChecker::addWord(const QString& word) {
  // An empty word counts as added and changes nothing.
  if (word.isEmpty()) return true;
  // The word is known in memory before any file access, so it stays known for the run even when
  // writing fails.
  if (!userSet_.contains(word)) {
    userWords_ << word;
    userSet_.insert(word);
  }
  if (userFile_.isEmpty()) return true;  // a list for the run only
  // The file as it is now (another window may have added to it), with the word appended; a file that
  // cannot be read is not written over.
  QByteArray bytes;
  if (!readFileToRewrite(userFile_, bytes)) return false;
  for (const QByteArray& line : bytes.split('\n'))
    if (QString::fromUtf8(line).trimmed() == word) return true;
  // Ensures the new word starts on a line of its own when the file does not end in a newline.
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

bool isApostrophe(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

// The end of a character entity starting at `pos` ("&amp;", "&#160;", "&#xA0;"): the index behind its
// ";", or `pos` when none starts there.
int entityEnd(const QString& data, int pos, int end) {
  // The search is limited to 12 characters from the "&" and to ASCII letters and digits. For
  // "&amp;" at 0, i runs from 1 to 4, finds ";" there, and returns 5. A lone "&" returns pos and
  // is then skipped as a non-letter.
  int i = pos + 1;
  const int limit = std::min(end, pos + 12);
  if (i < limit && data[i] == QLatin1Char('#')) ++i;
  const int first = i;
  while (i < limit && data[i].isLetterOrNumber() && data[i].unicode() < 0x80) ++i;
  if (i > first && i < limit && data[i] == QLatin1Char(';')) return i + 1;
  return pos;
}

}  // namespace

void TSpellBuffer::SetupBuffer() {
  // Reserves room beyond the expected size so that replacements rarely reallocate.
  Data.reserve(BufferSize() + 4096);
  ReadPos = 0;
  FillBuffer();
}

QString TSpellBuffer::GetNextWord() { return ScanWord(); }

QString TSpellBuffer::ScanWord() {
  // Stops at Length or at a NUL; line buffers end their text with a NUL.
  const int end = std::min(Length, int(Data.size()));
  int pos = ReadPos;
  while (pos < end) {
    const QChar c = Data[pos];
    if (c.isNull()) break;
    if (HTMLSupport) {
      // InTag is a member, so a tag left open at the end of one call, or of one line, is still
      // skipped by the next.
      if (InTag) {
        if (c == QLatin1Char('>')) InTag = false;
        ++pos;
        continue;
      }
      if (c == QLatin1Char('<')) {
        InTag = true;
        ++pos;
        continue;
      }
      if (c == QLatin1Char('&')) {
        const int after = entityEnd(Data, pos, end);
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
    while (pos < end) {
      const QChar d = Data[pos];
      // Combining marks stay part of the word, so decomposed accented letters do not split it.
      if (d.isLetterOrNumber() || d.isMark()) {
        number = number || d.isNumber();
        ++pos;
      } else if (isApostrophe(d) && pos + 1 < end && Data[pos + 1].isLetter() && Data[pos - 1].isLetter()) {
        ++pos;
      } else {
        break;
      }
    }
    // Any token containing a digit, such as "2nd" or "abc123", is skipped whole.
    if (number) continue;
    // Positions are stored 1-based, and WordEnd lies one past the word. For "cat" at indexes 4 to
    // 6, WordStart is 5, WordEnd is 8, and the length is 3.
    WordStart = start + 1;
    WordEnd = pos + 1;
    ReadPos = pos;
    return Data.mid(start, pos - start);
  }
  ReadPos = pos;
  return {};
}

void TSpellBuffer::ReplaceWord(const QString& replacement) {
  const int start = WordStart - 1;
  const int length = WordEnd - WordStart;
  Data.replace(start, length, replacement);
  Length += int(replacement.size()) - length;
  // Scanning resumes after the replacement, so the inserted text is never checked again.
  ReadPos = start + int(replacement.size());
  WordEnd = WordStart + int(replacement.size());
}

QString TSpellBuffer::Context() const {
  QString text = Data.left(Length);
  // Drops the NUL terminator so that the shown text and the word positions match.
  if (text.endsWith(QChar(0))) text.chop(1);
  return text;
}

void TLineSpellBuffer::FillBuffer() {
  Data = LineText(CurrentLine);
  Length = int(Data.size());
  // An empty line gets no terminator and keeps a Length of 0.
  if (Length > 0) {
    Data += QChar(0);
    ++Length;
  }
}

QString TLineSpellBuffer::GetNextWord() {
  QString word = ScanWord();
  // Moves on line by line until a word turns up or CurrentLine reaches LineCount(), resetting the
  // read position for each new line.
  while (word.isEmpty() && CurrentLine < LineCount()) {
    ++CurrentLine;
    ReadPos = 0;
    FillBuffer();
    word = ScanWord();
  }
  return word;
}

TTextSpellBuffer::TTextSpellBuffer(const QString& text) {
  QString t = text;
  // CRLF is replaced before any lone CR, so "a\r\nb" becomes two lines rather than three.
  t.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  lines_ = t.split(QLatin1Char('\n'));
  SetupBuffer();
}

void TTextSpellBuffer::ReplaceWord(const QString& replacement) {
  if (CurrentLine >= 1 && CurrentLine <= lines_.size())
    lines_[CurrentLine - 1].replace(WordStart - 1, WordEnd - WordStart, replacement);
  modified_ = true;
  TSpellBuffer::ReplaceWord(replacement);
}

// ---------------------------------------------------------------- dialog

TSpellDlg::TSpellDlg(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("SpellDlg"));
  setWindowTitle(QStringLiteral("Spell Check"));
  ContextView = new QTextEdit(this);
  ContextView->setObjectName(QStringLiteral("ContextView"));
  ContextView->setReadOnly(true);
  ContextView->setFixedHeight(64);
  ChangeToEdit = new QLineEdit(this);
  ChangeToEdit->setObjectName(QStringLiteral("ChangeToEdit"));
  SuggestionList = new QListWidget(this);
  SuggestionList->setObjectName(QStringLiteral("SuggestionList"));
  const auto button = [this](const char* name, const QString& text) {
    auto* b = new QPushButton(text, this);
    b->setObjectName(QLatin1String(name));
    // With auto-default off, Enter triggers only the Change button.
    b->setAutoDefault(false);
    return b;
  };
  IgnoreBtn = button("IgnoreBtn", QStringLiteral("&Ignore"));
  IgnoreAllBtn = button("IgnoreAllBtn", QStringLiteral("I&gnore All"));
  AddBtn = button("AddBtn", QStringLiteral("&Add"));
  ChangeBtn = button("ChangeBtn", QStringLiteral("&Change"));
  ChangeAllBtn = button("ChangeAllBtn", QStringLiteral("C&hange All"));
  SuggestBtn = button("SuggestBtn", QStringLiteral("&Suggest"));
  CancelBtn = button("CancelBtn", QStringLiteral("Cancel"));
  ChangeBtn->setDefault(true);

  auto* left = new QVBoxLayout;
  // The buddy lets each label's & mnemonic move focus to its field.
  const auto label = [this, left](const QString& text, QWidget* buddy) {
    auto* l = new QLabel(text, this);
    l->setBuddy(buddy);
    left->addWidget(l);
    left->addWidget(buddy);
  };
  label(QStringLiteral("Not in dictionary:"), ContextView);
  label(QStringLiteral("Change &to:"), ChangeToEdit);
  label(QStringLiteral("Suggestio&ns:"), SuggestionList);
  auto* right = new QVBoxLayout;
  for (QPushButton* b : {IgnoreBtn, IgnoreAllBtn, AddBtn, ChangeBtn, ChangeAllBtn, SuggestBtn}) right->addWidget(b);
  right->addStretch();
  right->addWidget(CancelBtn);
  auto* top = new QHBoxLayout(this);
  top->addLayout(left, 1);
  top->addLayout(right);
  resize(420, 300);

  connect(IgnoreBtn, &QPushButton::clicked, this, &TSpellDlg::IgnoreClick);
  connect(IgnoreAllBtn, &QPushButton::clicked, this, &TSpellDlg::IgnoreAllClick);
  connect(AddBtn, &QPushButton::clicked, this, &TSpellDlg::AddClick);
  connect(ChangeBtn, &QPushButton::clicked, this, &TSpellDlg::ChangeClick);
  connect(ChangeAllBtn, &QPushButton::clicked, this, &TSpellDlg::ChangeAllClick);
  connect(SuggestBtn, &QPushButton::clicked, this, &TSpellDlg::SuggestClick);
  connect(CancelBtn, &QPushButton::clicked, this, &TSpellDlg::reject);
  connect(SuggestionList, &QListWidget::currentTextChanged, this, [this](const QString& text) {
    // A cleared list reports empty text, and that case leaves the edit field as it is.
    if (!text.isEmpty()) ChangeToEdit->setText(text);
  });
  connect(SuggestionList, &QListWidget::itemDoubleClicked, this, [this] { ChangeClick(); });
}

TSpellDlg::~TSpellDlg() = default;

QString TSpellDlg::DictionaryFolder() const {
  // The word APPLICATIONPATH, in any case, stands for the program's folder.
  if (DictionaryPath.compare(QLatin1String("APPLICATIONPATH"), Qt::CaseInsensitive) == 0) return programFolder();
  return DictionaryPath;
}

QString TSpellDlg::UserDictionaryFile() const {
  // A relative name is resolved against the dictionary folder, or against the program folder when
  // none is set. For example, "user.dic" with no DictionaryPath resolves to the program folder's
  // user.dic.
  if (UserDictionary.isEmpty() || QDir::isAbsolutePath(UserDictionary)) return UserDictionary;
  const QString folder = DictionaryFolder();
  return QDir(folder.isEmpty() ? programFolder() : folder).filePath(UserDictionary);
}

bool TSpellDlg::OpenDictionary() {
  // An engine that is already open is reused as it is, whatever Language now says.
  if (checker_.isOpen()) return true;
  QStringList folders;
  // The configured folder is searched before the default folders.
  if (!DictionaryFolder().isEmpty()) folders << DictionaryFolder();
  folders << spellDictionaryFolders();
  if (checker_.open(Language, folders)) return true;
  MessageDlg(QStringLiteral("The spelling dictionary \"%1\" cannot be found. Spell checking is not available.")
                 .arg(Language + QStringLiteral(".dic")),
             mtError, mbOK);
  return false;
}

// While a series is open, Check shows no message of its own. Close ends the series and hides the
// dialog.
void TSpellDlg::Open() { series_ = true; }
void TSpellDlg::Close() {
  series_ = false;
  if (isVisible()) hide();
}

int TSpellDlg::Check(TSpellBuffer& buffer) {
  if (!OpenDictionary()) return srCancelled;
  // The user list is reloaded for every check, picking up words written to the file since the last
  // one. The ignore list and the Change All pairs persist across checks.
  checker_.setUserDictionary(UserDictionaryFile());
  buffer.HTMLSupport = HTMLSupport;
  buffer_ = &buffer;
  changed_ = false;
  int result = srNothingFound;
  // The dialog runs only when an unknown word is waiting; any result other than srChecked counts
  // as cancelled. Without the dialog, words replaced through Change All still count as checked.
  if (Advance()) result = execModal(*this) == srChecked ? srChecked : srCancelled;
  else if (changed_) result = srChecked;
  // Clearing buffer_ makes the button handlers do nothing once Check has returned.
  buffer_ = nullptr;
  word_.clear();
  if (!series_) ReportResult(result);
  return result;
}

void TSpellDlg::ReportResult(int result) {
  if (result == srCancelled) return;
  MessageDlg(result == srNothingFound ? QStringLiteral("No errors found. Spell checking complete...")
                                      : QStringLiteral("Spell checking complete."),
             mtInformation, mbOK);
}

bool TSpellDlg::Advance() {
  for (;;) {
    const QString word = buffer_->GetNextWord();
    if (word.isEmpty()) return false;
    // Words that are right are skipped. A word with a Change All pair, matched by exact spelling,
    // is replaced without being shown. The first other word is selected and shown.
    if (checker_.check(word)) continue;
    const auto change = changeAll_.constFind(word);
    if (change != changeAll_.constEnd()) {
      buffer_->SelectWord();
      buffer_->ReplaceWord(*change);
      changed_ = true;
      continue;
    }
    word_ = word;
    buffer_->SelectWord();
    ShowWord();
    return true;
  }
}

void TSpellDlg::ShowWord() {
  ContextView->setPlainText(buffer_->Context());
  QTextCursor mark(ContextView->document());
  // The buffer's positions are 1-based, while document positions start at 0.
  mark.setPosition(buffer_->WordStart - 1);
  mark.setPosition(buffer_->WordEnd - 1, QTextCursor::KeepAnchor);
  QTextCharFormat f;
  f.setForeground(Qt::red);
  f.setFontWeight(QFont::Bold);
  mark.mergeCharFormat(f);
  // The selection is cleared so that the red bold mark shows instead of the selection colours.
  mark.clearSelection();
  ContextView->setTextCursor(mark);
  ContextView->ensureCursorVisible();
  SuggestionList->clear();
  ChangeToEdit->setText(word_);
  // The Suggest button is hidden when suggestions are filled in automatically.
  SuggestBtn->setVisible(!SuggestAutomatically);
  if (SuggestAutomatically) SuggestClick();
}

void TSpellDlg::SuggestClick() {
  if (word_.isEmpty()) return;
  SuggestionList->clear();
  SuggestionList->addItems(checker_.suggest(word_, MaxSuggestions));
  // Selecting the first row fires currentTextChanged, which copies that suggestion into Change to.
  if (SuggestionList->count() > 0) SuggestionList->setCurrentRow(0);
}

void TSpellDlg::Next() {
  // When no unknown word is left, the modal run ends with srChecked.
  if (!Advance()) done(srChecked);
}

void TSpellDlg::IgnoreClick() {
  if (!buffer_) return;
  Next();
}

void TSpellDlg::IgnoreAllClick() {
  if (!buffer_) return;
  // The word stays ignored for the checker's lifetime, including later Check calls.
  checker_.ignoreAll(word_);
  Next();
}

void TSpellDlg::ChangeClick() {
  if (!buffer_) return;
  buffer_->ReplaceWord(ChangeToEdit->text());
  changed_ = true;
  Next();
}

void TSpellDlg::ChangeAllClick() {
  if (!buffer_) return;
  // Later occurrences of the exact same spelling are replaced in Advance without being shown.
  changeAll_.insert(word_, ChangeToEdit->text());
  ChangeClick();
}

void TSpellDlg::AddClick() {
  if (!buffer_) return;
  if (ConfirmAdd && MessageDlg(QStringLiteral("Add \"%1\" to the user dictionary?").arg(word_), mtConfirmation,
                               mbYes | mbNo) != mrYes)
    return;
  if (!checker_.addWord(word_))
    MessageDlg(QStringLiteral("The user dictionary %1 cannot be written; \"%2\" is known until the program ends.")
                   .arg(QDir::toNativeSeparators(checker_.userDictionary()), word_),
               mtWarning, mbOK);
  Next();
}

// Escape and closing the window also end the run as cancelled.
void TSpellDlg::reject() { done(srCancelled); }

// Uses the same scanner as checking, so tags, entities and tokens with digits are not counted.
// Distinct ignores case: "The the cat" gives 3 words and 2 distinct ones. The buffer is read to
// its end.
void TSpellDlg::WordCount(TSpellBuffer& buffer, int& Words, int& Distinct) {
  buffer.HTMLSupport = HTMLSupport;
  QSet<QString> distinct;
  Words = 0;
  for (QString w = buffer.GetNextWord(); !w.isEmpty(); w = buffer.GetNextWord()) {
    ++Words;
    distinct.insert(w.toLower());
  }
  Distinct = int(distinct.size());
  MessageBox(QStringLiteral("Words: %1\nDistinct words: %2").arg(Words).arg(Distinct), QStringLiteral("Word Count"),
             vbOKOnly | vbInformation);
}

}  // namespace platform
