/*
 * Stores the tag list as a binary stream. The stream holds "TPF0", a list-begin byte, then for
 * each item its class name and fields, and finally a null byte. Every value begins with a type
 * byte. TReader walks a byte array with a position and throws EReadError on any shortfall or
 * unexpected type; TWriter appends to its array. TObjectlist owns the THTag items and turns the
 * whole list into a stream and back, and saves and loads it as a file. THTag::ReadData and
 * WriteData must keep the same field order.
 */
#include "app/HTagDef.h"

#include <QFile>
#include <QtEndian>

#include "platform/files/textfile.h"

namespace arvolt32 {
namespace {

// These are the only type bytes this code writes or accepts; any other byte where a string,
// integer or list mark is expected throws.
enum ValueType : quint8 {
  vaNull = 0,
  vaList = 1,
  vaInt8 = 2,
  vaInt16 = 3,
  vaInt32 = 4,
  vaString = 6,
  vaFalse = 8,
  vaTrue = 9,
  vaLString = 12,
};

const QString kClassName = QStringLiteral("THTag");

[[noreturn]] void invalidValue() { throw EReadError(QStringLiteral("Invalid property value")); }

}  // namespace

// ---------------------------------------------------------------- reader

quint8 TReader::readByte() {
  if (pos_ >= data_.size()) throw EReadError(QStringLiteral("Stream read error"));
  return quint8(data_[pos_++]);
}

QByteArray TReader::readBytes(qint64 n) {
  // A negative or overrunning count throws before the position moves.
  if (n < 0 || pos_ + n > data_.size()) throw EReadError(QStringLiteral("Stream read error"));
  QByteArray out = data_.mid(pos_, n);
  pos_ += n;
  return out;
}

void TReader::ReadSignature() {
  if (data_.size() < 4 || !data_.startsWith("TPF0")) throw EReadError(QStringLiteral("Invalid stream format"));
  pos_ = 4;
}

bool TReader::EndOfList() {
  // Only peeks at the byte; ReadListEnd then consumes the null that ends the list.
  if (pos_ >= data_.size()) throw EReadError(QStringLiteral("Stream read error"));
  return quint8(data_[pos_]) == vaNull;
}

void TReader::ReadListBegin() {
  if (readByte() != vaList) invalidValue();
}

void TReader::ReadListEnd() {
  if (readByte() != vaNull) invalidValue();
}

QString TReader::ReadString() {
  qint64 length = 0;
  switch (readByte()) {
    case vaString:
      length = readByte();
      break;
    case vaLString: {
      const QByteArray n = readBytes(4);
      // A long string's length is four bytes, low byte first, after the vaLString byte.
      length = qFromLittleEndian<quint32>(n.constData());
      break;
    }
    default:
      invalidValue();
  }
  // The string's bytes are decoded as Windows-1252.
  return platform::decodeWindows1252(readBytes(length));
}

int TReader::ReadInteger() {
  switch (readByte()) {
    case vaInt8:
      // The byte is sign-extended, so a stored 0xFF reads as -1.
      return qint8(readByte());
    case vaInt16: {
      const QByteArray b = readBytes(2);
      return qFromLittleEndian<qint16>(b.constData());
    }
    case vaInt32: {
      const QByteArray b = readBytes(4);
      return qFromLittleEndian<qint32>(b.constData());
    }
    default:
      invalidValue();
  }
}

// Any byte other than vaTrue, not only vaFalse, reads as false.
bool TReader::ReadBoolean() { return readByte() == vaTrue; }

// ---------------------------------------------------------------- writer

void TWriter::WriteSignature() { data_.append("TPF0", 4); }
void TWriter::WriteListBegin() { data_.append(char(vaList)); }
void TWriter::WriteListEnd() { data_.append(char(vaNull)); }

void TWriter::WriteString(const QString& s) {
  const QByteArray bytes = platform::encodeWindows1252(s);
  // Up to 255 bytes takes one length byte; e.g. 300 bytes takes vaLString and a four-byte length.
  if (bytes.size() < 256) {
    data_.append(char(vaString));
    data_.append(char(quint8(bytes.size())));
  } else {
    data_.append(char(vaLString));
    char n[4];
    qToLittleEndian<quint32>(quint32(bytes.size()), n);
    data_.append(n, 4);
  }
  data_.append(bytes);
}

void TWriter::WriteInteger(int value) {
  // The smallest form that holds the value: e.g. 100 is vaInt8 and one byte; 200 is vaInt16 and
  // two bytes, low byte first.
  if (value >= -128 && value <= 127) {
    data_.append(char(vaInt8));
    data_.append(char(qint8(value)));
  } else if (value >= -32768 && value <= 32767) {
    data_.append(char(vaInt16));
    char n[2];
    qToLittleEndian<qint16>(qint16(value), n);
    data_.append(n, 2);
  } else {
    data_.append(char(vaInt32));
    char n[4];
    qToLittleEndian<qint32>(qint32(value), n);
    data_.append(n, 4);
  }
}

void TWriter::WriteBoolean(bool value) { data_.append(char(value ? vaTrue : vaFalse)); }

// ---------------------------------------------------------------- THTag

void THTag::ReadData(TReader& reader) {
  // Texts longer than MaxText are cut; the reads follow the order in which WriteData writes.
  Name = reader.ReadString().left(MaxText);
  Code = reader.ReadString().left(MaxText);
  Break = reader.ReadBoolean();
  EndTag = reader.ReadBoolean();
  Custom = reader.ReadBoolean();
  Group = reader.ReadInteger();
  Spare = reader.ReadBoolean();
}

void THTag::WriteData(TWriter& writer) const {
  writer.WriteString(Name);
  writer.WriteString(Code);
  writer.WriteBoolean(Break);
  writer.WriteBoolean(EndTag);
  writer.WriteBoolean(Custom);
  writer.WriteInteger(Group);
  writer.WriteBoolean(Spare);
}

// ---------------------------------------------------------------- TObjectlist

int TObjectlist::Add(std::unique_ptr<THTag> item) {
  items_.push_back(std::move(item));
  return Count() - 1;
}

void TObjectlist::Insert(int i, std::unique_ptr<THTag> item) {
  // An index out of range is clamped: -3 inserts first, and anything past Count() appends.
  items_.insert(items_.begin() + std::clamp(i, 0, Count()), std::move(item));
}

void TObjectlist::Delete(int i) { items_.erase(items_.begin() + i); }

int TObjectlist::IndexOf(const THTag* item) const {
  for (int i = 0; i < Count(); ++i)
    if (items_[size_t(i)].get() == item) return i;
  return -1;
}

// Erases from the front, so the items are destroyed in list order.
void TObjectlist::Clear() {
  while (!items_.empty()) items_.erase(items_.begin());
}

QByteArray TObjectlist::WriteToStream() const {
  TWriter writer;
  writer.WriteSignature();
  writer.WriteListBegin();
  for (const auto& item : items_) {
    // Each item is preceded by its class name, which ReadFromStream checks before reading the
    // fields.
    writer.WriteString(kClassName);
    item->WriteData(writer);
  }
  writer.WriteListEnd();
  return writer.data();
}

void TObjectlist::ReadFromStream(const QByteArray& stream) {
  TReader reader(stream);
  reader.ReadSignature();
  reader.ReadListBegin();
  while (!reader.EndOfList()) {
    const QString className = reader.ReadString();
    // Only THTag is registered; another name is passed over and the next value read.
    if (className.compare(kClassName, Qt::CaseInsensitive) != 0) continue;
    auto item = std::make_unique<THTag>();
    item->ReadData(reader);
    Add(std::move(item));
  }
  reader.ReadListEnd();
}

void TObjectlist::SaveToFile(const QString& FileName) const {
  QString error;
  // When writing fails, EFCreateError is thrown and the list itself is unchanged.
  if (!platform::writeFileIfChanged(FileName, WriteToStream(), &error))
    throw EFCreateError(QStringLiteral("Cannot create file %1").arg(FileName));
}

void TObjectlist::LoadFromFile(const QString& FileName) {
  QByteArray bytes;
  QString error;
  if (!platform::readFileBytes(FileName, bytes, &error))
    throw EReadError(QStringLiteral("Cannot open file %1").arg(FileName));
  // The list is cleared only after the file has been read; an EReadError part way through the
  // stream leaves the items read so far in it.
  Clear();
  ReadFromStream(bytes);
}

}  // namespace arvolt32
