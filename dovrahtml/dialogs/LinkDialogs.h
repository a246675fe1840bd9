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

class anchor1 : public TagDialog {
  Q_OBJECT
 public:
  explicit anchor1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::anchor1 ui;
};

class link1 : public TagDialog {
  Q_OBJECT
 public:
  explicit link1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::link1 ui;
};

class img1 : public TagDialog {
  Q_OBJECT
 public:
  explicit img1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::img1 ui;
};

class img2 : public TagDialog {
  Q_OBJECT
 public:
  explicit img2(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::img2 ui;
};

// Refuses an empty "Coords:" box.
class Area1 : public TagDialog {
  Q_OBJECT
 public:
  explicit Area1(DialogHost& host);

 private Q_SLOTS:
  void Command2_Click();

 private:
  Ui::Area1 ui;
};

inline const QString kNoCoords = QStringLiteral("No Coords are written");

}  // namespace dovrahtml
