#include "ui/cursors.h"

#include <QCursor>
#include <map>

namespace ui {

namespace {

// Built on first use: parts of the program register their cursors while
// static objects are being made.
std::map<int, Qt::CursorShape>& Registered() {
  static std::map<int, Qt::CursorShape> cursors{
      {crArrow, Qt::ArrowCursor},        {crCross, Qt::CrossCursor},       {crIBeam, Qt::IBeamCursor},
      {crSizeNESW, Qt::SizeBDiagCursor}, {crSizeNS, Qt::SizeVerCursor},    {crSizeNWSE, Qt::SizeFDiagCursor},
      {crSizeWE, Qt::SizeHorCursor},     {crUpArrow, Qt::UpArrowCursor},   {crHourGlass, Qt::WaitCursor},
      {crNo, Qt::ForbiddenCursor},       {crHandPoint, Qt::PointingHandCursor}, {crSizeAll, Qt::SizeAllCursor},
  };
  return cursors;
}

}  // namespace

void RegisterCursor(int id, Qt::CursorShape shape) { Registered()[id] = shape; }

void UnregisterCursor(int id) { Registered().erase(id); }

QCursor CursorFor(int id) {
  const auto found = Registered().find(id);
  return QCursor(found != Registered().end() ? found->second : Qt::ArrowCursor);
}

}  // namespace ui
