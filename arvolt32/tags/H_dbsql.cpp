// The dialog (TForm_DBSqlP) of the DBSQL, DBINCLUDE, DBLOCATION and DBCONTENT tags: one attribute that
// bears the tag's own name, shown under a label with the tag word.

#include <QLabel>

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbsql.h"

namespace arvolt32 {
namespace {

TDialogSpec spec(const QString& TagWord) {
  TDialogSpec s;
  s.Attrs = {textAttr(TagWord.toUpper(), QStringLiteral("SqlE"))};
  s.OnCreate = [TagWord](TTagDialog& d) { d.control<QLabel>(QStringLiteral("Label1"))->setText(TagWord); };
  return s;
}

}  // namespace

bool EditDBSqlLikeTag(const QString& Caption, const QString& TagWord, TagBuffer& Buffer, bool LowerCase, int HelpContext) {
  return runSharedTagEditor<Ui::TForm_DBSqlP>(spec(TagWord), Caption, HelpContext, Buffer, LowerCase);
}

bool EditDBSqlTag(TagBuffer& Buffer, bool LowerCase) {
  return EditDBSqlLikeTag(QStringLiteral("<DBSql> Editor"), QStringLiteral("DBSql"), Buffer, LowerCase, 1);
}
bool EditDBIncludeTag(TagBuffer& Buffer, bool LowerCase) {
  return EditDBSqlLikeTag(QStringLiteral("<DBInclude> Editor"), QStringLiteral("DBInclude"), Buffer, LowerCase, 1);
}
bool EditDBLocationTag(TagBuffer& Buffer, bool LowerCase) {
  return EditDBSqlLikeTag(QStringLiteral("<DBLocation> Editor"), QStringLiteral("DBLocation"), Buffer, LowerCase, 1);
}
bool EditDBContentTag(TagBuffer& Buffer, bool LowerCase) {
  return EditDBSqlLikeTag(QStringLiteral("<DBContent> Editor"), QStringLiteral("DBContent"), Buffer, LowerCase, 1);
}

}  // namespace arvolt32
