/*
 * Holds one flag that each live TDocumentTagEdit raises and its destructor restores, so nested
 * instances unwind in order.
 */
#include "tags/TagEditors.h"

namespace arvolt32 {

namespace {
bool documentTagEdit = false;
}  // namespace

TDocumentTagEdit::TDocumentTagEdit() : outer_(documentTagEdit) { documentTagEdit = true; }
TDocumentTagEdit::~TDocumentTagEdit() { documentTagEdit = outer_; }
bool TDocumentTagEdit::active() { return documentTagEdit; }

}  // namespace arvolt32
