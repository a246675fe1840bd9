#pragma once
// Clean: the fixed chain of replace-all steps that turns the body of a submitted web form (fields joined
// by "&", special characters as percent codes) into one field per line with the codes decoded. The main
// window runs each step over its whole text with FindAndReplace, in this order.

#include <QList>
#include <QString>

namespace nimbrel {

struct CleanStep {
  QString find;
  QString replace;
};

// Every step in order: line breaks out, fields split, the percent codes, the accented letters, then
// "+" to blank and "%2B" to "+".
const QList<CleanStep>& CleanSteps();

}  // namespace nimbrel
