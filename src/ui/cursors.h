#pragma once
// The program's mouse cursors by id, as controls name them: 0 is a
// control's default cursor, the negative ids are the standard shapes, and
// positive ids are cursors a part of the program registers for itself (the
// chart engine's hand, say). A control shows the cursor of its id.

#include <Qt>

class QCursor;

namespace ui {

inline constexpr int crDefault = 0;
inline constexpr int crArrow = -2;
inline constexpr int crCross = -3;
inline constexpr int crIBeam = -4;
inline constexpr int crSizeNESW = -6;
inline constexpr int crSizeNS = -7;
inline constexpr int crSizeNWSE = -8;
inline constexpr int crSizeWE = -9;
inline constexpr int crUpArrow = -10;
inline constexpr int crHourGlass = -11;
inline constexpr int crNo = -18;
inline constexpr int crHandPoint = -21;
inline constexpr int crSizeAll = -22;

// Makes `id` name the shape; registering an id again replaces it.
void RegisterCursor(int id, Qt::CursorShape shape);
void UnregisterCursor(int id);
// The cursor of an id; the arrow for the default and for unknown ids.
QCursor CursorFor(int id);

}  // namespace ui
