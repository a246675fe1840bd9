#pragma once
// Pages of each kind of line end (CR LF, LF, CR, and mixed pages where each of them is the one most lines
// have), with the line end a command's text is to end its lines with there.

#include <QString>
#include <vector>

namespace platform::testing {

struct LineEndPage {
  const char* name;
  QString text;
  QString end;  // the line end most of its lines have
};

inline std::vector<LineEndPage> lineEndPages() {
  return {
      {"CR LF", "p\r\nq\r\n", "\r\n"},
      {"LF", "p\nq\n", "\n"},
      {"CR", "p\rq\r", "\r"},
      {"mixed, most CR LF", "p\r\nq\nr\r\ns\r\n", "\r\n"},
      {"mixed, most LF", "p\nq\r\nr\ns\n", "\n"},
      {"mixed, most CR", "p\rq\nr\rs\r", "\r"},
  };
}

}  // namespace platform::testing
