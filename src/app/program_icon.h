#pragma once
// The program's icon: the scalable drawing the desktop's launcher shows too
// (desktop/kalvo-kredit.svg, built into the program), at any size a window
// or task bar asks for.

#include <QIcon>

namespace app {

QIcon ProgramIcon();

}  // namespace app
