#pragma once
// What the window tests share: message windows and file dialogs answered
// without a screen, and real mouse clicks.

#include <QAbstractButton>
#include <QTest>

#include "support/recorded_messages.h"
#include "support/scripted_file_dialogs.h"

namespace app::testing {

using testsupport::RecordedMessages;
using testsupport::ScriptedFileDialogs;

// A real mouse click: press and release delivered through the application.
inline void Click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

}  // namespace app::testing
