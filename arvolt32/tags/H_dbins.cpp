// The dialog (TForm_DBInsert) of the DBINSERT and DBUPDATE tags: the data source and the table name.
// It has no help topic.

#include "tags/TagDialog.h"
#include "tags/TagEditors.h"
#include "ui_H_dbins.h"

namespace arvolt32 {
namespace {

TDialogSpec spec() {
  TDialogSpec s;
  s.Attrs = {textAttr(QStringLiteral("DATASOURCE"), QStringLiteral("DataSourceE")),
             textAttr(QStringLiteral("TABLENAME"), QStringLiteral("TableNameE"))};
  return s;
}

}  // namespace

bool EditDBInsertLikeTag(const QString& Caption, TagBuffer& Buffer, bool LowerCase) {
  return runSharedTagEditor<Ui::TForm_DBInsert>(spec(), Caption, 0, Buffer, LowerCase);
}

bool EditDBInsertTag(TagBuffer& Buffer, bool LowerCase) {
  return EditDBInsertLikeTag(QStringLiteral("<DBInsert> Editor"), Buffer, LowerCase);
}
bool EditDBUpdateTag(TagBuffer& Buffer, bool LowerCase) {
  return EditDBInsertLikeTag(QStringLiteral("<DBUpdate> Editor"), Buffer, LowerCase);
}

}  // namespace arvolt32
