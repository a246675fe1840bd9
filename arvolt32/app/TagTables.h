#pragma once
// The tag tables: TagNames (the 54 tags with a property dialog), TagEditors (their entries, in the same
// order) and PlainTagNames (the 37 tags inserted bare). A tag's index in these tables is the number the
// frame's tag buttons and menu items carry (AssignButtonTags) and the editor window's tag commands use.
// The entries and their contract are the tag dialogs' own (tags/TagEditors.h): this table is the one way
// the frame and its editor windows reach them.

#include <QString>
#include <array>

#include "tags/TagEditors.h"

class QObject;

namespace arvolt32 {

constexpr int TagCount = 54;
constexpr int PlainTagCount = 37;

extern const std::array<QString, TagCount> TagNames;
extern const std::array<QString, PlainTagCount> PlainTagNames;
// The entries of the tag dialog units, in the order of TagNames.
extern const std::array<TTagEditorFunc, TagCount> TagEditors;

// Fixed indexes the tag commands test.
constexpr int TagFORM = 12;
constexpr int TagP = 32;
constexpr int TagTR = 38;
constexpr int PlainB = 1;
constexpr int PlainBR = 5;
constexpr int PlainI = 16;
constexpr int PlainU = 31;
constexpr int PlainDBELSE = 35;
constexpr int PlainDBSET = 36;

// The index of the first TagNames / PlainTagNames entry equal to Name without regard to the case of
// A to Z, or -1.
int findTagName(const QString& Name);
int findPlainTagName(const QString& Name);

// The Tag property of a control (a button's action or a menu item): the table index it stands for.
void setTag(QObject* control, int tag);
int tagOf(const QObject* control);

}  // namespace arvolt32
