#pragma once
// The link, image and map dialogs: the anchor (anchor1), the style-sheet link (link1), the image (img1),
// the embedded object (img2) and the image-map area (Area1).

#include "dialogs/TagDialog.h"
#include "ui_Area1.h"
#include "ui_anchor1.h"
#include "ui_img1.h"
#include "ui_img2.h"
#include "ui_link1.h"

namespace dovrahtml {

class anchor1 : public TagForm<Ui::anchor1> {
 public:
  explicit anchor1(StartupModule& module);
  void Command2_Click();
};

class link1 : public TagForm<Ui::link1> {
 public:
  explicit link1(StartupModule& module);
  void Command2_Click();
};

class img1 : public TagForm<Ui::img1> {
 public:
  explicit img1(StartupModule& module);
  void Command2_Click();
};

class img2 : public TagForm<Ui::img2> {
 public:
  explicit img2(StartupModule& module);
  void Command2_Click();
};

// Refuses an empty "Coords:" box.
class Area1 : public TagForm<Ui::Area1> {
 public:
  explicit Area1(StartupModule& module);
  void Command2_Click();
};

inline const QString kNoCoords = QStringLiteral("No Coords are written");

}  // namespace dovrahtml
