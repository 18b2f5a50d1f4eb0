/*
 * Builds the program icon from the scalable drawing in the built-in resources.
 */
#include "app/program_icon.h"

namespace app {

QIcon ProgramIcon() { return QIcon(QStringLiteral(":/kalvo-kredit.svg")); }

}  // namespace app
