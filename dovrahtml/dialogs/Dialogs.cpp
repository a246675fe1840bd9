// The one place that names the tag, style-sheet and tool windows of the program. Each window is added
// with the name its menu entries and buttons show it by.
#include "dialogs/DialogHost.h"
#include "dialogs/DocumentDialogs.h"
#include "dialogs/FormDialogs.h"
#include "dialogs/FrameDialogs.h"
#include "dialogs/HeadDialogs.h"
#include "dialogs/LinkDialogs.h"
#include "dialogs/ListDialogs.h"
#include "dialogs/SsiDialogs.h"
#include "dialogs/StyleDialogs.h"
#include "dialogs/TableDialogs.h"
#include "dialogs/browse1.h"
#include "dialogs/color1.h"
#include "dialogs/easy1.h"
#include "dialogs/htmlwiz1.h"
#include "dialogs/special1.h"
#include "dialogs/webbrowse.h"

namespace dovrahtml {

namespace {

template <class Window>
void add(DialogHost& host, const char* name) {
  host.add(QLatin1String(name), [](DialogHost& h) -> QWidget* { return new Window(h); });
}

}  // namespace

void registerDialogs(DialogHost& host) {
  // Document and headings
  add<doc>(host, "doc");
  add<Head1>(host, "Head1");
  add<body1>(host, "body1");
  add<par1>(host, "par1");
  add<div1>(host, "div1");
  // Tables
  add<tbl1>(host, "tbl1");
  add<tbl2>(host, "tbl2");
  add<tbl3>(host, "tbl3");
  add<tbl4>(host, "tbl4");
  // Lists
  add<list1>(host, "list1");
  add<list2>(host, "list2");
  // Form fields
  add<formss1>(host, "formss1");
  add<formss2>(host, "formss2");
  add<formss3>(host, "formss3");
  add<formss4>(host, "formss4");
  add<formss5>(host, "formss5");
  // Frames
  add<frame1>(host, "frame1");
  add<frame2>(host, "frame2");
  add<frame3>(host, "frame3");
  // Links, images and maps
  add<anchor1>(host, "anchor1");
  add<link1>(host, "link1");
  add<img1>(host, "img1");
  add<img2>(host, "img2");
  add<Area1>(host, "Area1");
  // Server-side includes
  add<ssi1>(host, "ssi1");
  add<ssi2>(host, "ssi2");
  add<ssi3>(host, "ssi3");
  add<ssi4>(host, "ssi4");
  add<ssi5>(host, "ssi5");
  add<ssi6>(host, "ssi6");
  // Head and page effects
  add<meta1>(host, "meta1");
  add<is1>(host, "is1");
  add<nextid1>(host, "nextid1");
  add<bgs1>(host, "bgs1");
  add<mar1>(host, "mar1");
  add<multicol1>(host, "multicol1");
  add<spacer1>(host, "spacer1");
  add<fontc1>(host, "fontc1");
  // Style sheets
  for (const StyleForm& form : styleForms())
    host.add(form.name, [&form](DialogHost& h) -> QWidget* { return new StyleDialog(h, form); });
  add<Stcolor>(host, "Stcolor");
  // Tools
  add<color1>(host, "color1");
  add<htmlwiz1>(host, "htmlwiz1");
  add<browse1>(host, "browse1");
  add<special1>(host, "special1");
  add<easy1>(host, "easy1");
  add<webbrowse>(host, "webbrowse");
}

}  // namespace dovrahtml
