#pragma once
// The tag palette's items (THTag) and their owning list (TObjectlist), read from and written to the
// palette file "arvolt.dat": the class library's component stream ("TPF0", a list of objects, each the
// class name "THTag" and its values Name, Code, Break, EndTag, Custom, Group, Spare).

#include <QByteArray>
#include <QString>
#include <memory>
#include <vector>

#include "platform/windows/handlers.h"

namespace arvolt32 {

// The class library's stream errors.
class EReadError : public platform::Exception {
 public:
  using platform::Exception::Exception;
};
class EFCreateError : public platform::Exception {
 public:
  using platform::Exception::Exception;
};

class TReader;
class TWriter;

// One palette item.
class THTag {
 public:
  static constexpr int MaxText = 255;

  QString Name;  // the caption in the palette and the tag word (without "<" and ">")
  QString Code;  // with Custom: the text inserted; with Spare: the date and time format
  bool Break = false;
  bool EndTag = false;
  int Group = 0;  // palette page: 0 DOC, 1 TEXT, 2 FORM, 3 LIST, 4 CUSTOM
  bool Custom = false;
  bool Spare = false;

  void ReadData(TReader& reader);
  void WriteData(TWriter& writer) const;
};

// The owning list of palette items, in file order.
class TObjectlist {
 public:
  TObjectlist() = default;
  TObjectlist(const TObjectlist&) = delete;
  TObjectlist& operator=(const TObjectlist&) = delete;
  ~TObjectlist() { Clear(); }

  int Count() const { return int(items_.size()); }
  THTag* Items(int i) const { return items_.at(size_t(i)).get(); }
  THTag* operator[](int i) const { return Items(i); }
  int Add(std::unique_ptr<THTag> item);
  void Insert(int i, std::unique_ptr<THTag> item);
  void Delete(int i);  // frees the item
  int IndexOf(const THTag* item) const;
  void Clear();

  QByteArray WriteToStream() const;
  // Reads the items of a stream and appends them; the items read before an error stay in the list.
  void ReadFromStream(const QByteArray& stream);
  // Replaces the file atomically, unless it holds these items already; raises EFCreateError ("Cannot
  // create file %s") when it cannot.
  void SaveToFile(const QString& FileName) const;
  // Clears the list, then reads the file; raises EReadError when the file cannot be read or is damaged.
  void LoadFromFile(const QString& FileName);

 private:
  std::vector<std::unique_ptr<THTag>> items_;
};

// The values of the component stream, with the class library's reading rules.
class TReader {
 public:
  explicit TReader(const QByteArray& data) : data_(data) {}
  void ReadSignature();   // "TPF0", else "Invalid stream format"
  bool EndOfList();       // the next type byte is list end (not consumed)
  void ReadListBegin();
  void ReadListEnd();
  QString ReadString();   // types 6 and 12
  int ReadInteger();      // types 2, 3, 4
  bool ReadBoolean();     // true exactly for type 9; any byte is consumed alone

 private:
  quint8 readByte();
  QByteArray readBytes(qint64 n);
  const QByteArray& data_;
  qint64 pos_ = 0;
};

class TWriter {
 public:
  void WriteSignature();
  void WriteListBegin();
  void WriteListEnd();
  void WriteString(const QString& s);
  void WriteInteger(int value);
  void WriteBoolean(bool value);
  const QByteArray& data() const { return data_; }

 private:
  QByteArray data_;
};

}  // namespace arvolt32
