#include "editor/Search.h"

namespace tessaly {

QString SearchText;
int MatchCase = 0;
int SearchDirection = 1;
int SearchPosition = 0;
bool NewSearch = false;

// The find and replace windows are not in yet: these do nothing.
void FindNextMatch() {}
void ShowFindForm(const QString&, bool) {}
void ShowReplaceForm(const QString&, bool) {}

}  // namespace tessaly
