#pragma once
// The program's mouse cursors by id, as controls name them: 0 is a
// control's default cursor, the negative ids are the standard shapes, and
// positive ids are cursors a part of the program registers for itself (the
// chart engine's hand, say). A control shows the cursor of its id.

#include <Qt>

class QCursor;

namespace ui {

// The standard shapes' ids; the enumerators are plain ints to controls.
enum StandardCursor : int {
  crDefault = 0,    crArrow = -2,      crCross = -3, crIBeam = -4,
  crSizeNESW = -6,  crSizeNS = -7,     crSizeNWSE = -8, crSizeWE = -9,
  crUpArrow = -10,  crHourGlass = -11, crNo = -18,   crHandPoint = -21,
  crSizeAll = -22,
};

// Makes `id` name the shape; registering an id again replaces it.
void RegisterCursor(int id, Qt::CursorShape shape);
void UnregisterCursor(int id);
// The cursor of an id; the arrow for the default and for unknown ids.
QCursor CursorFor(int id);

}  // namespace ui
