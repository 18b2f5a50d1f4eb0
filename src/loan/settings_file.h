#pragma once
// The loan settings file (*.KRD): the three input texts as typed, in six
// CR LF lines of Windows-1252 text:
//
//   KALVO-KREDIT      marks the file type
//   [STAMMDATEN]      section line
//   3                 (three value lines follow; never looked at)
//   <amount>
//   <rate>
//   <payment>
//
// Reading keeps these text-file rules: a line ends at CR (an LF right
// after it is skipped), the character 26 ends the file wherever it stands,
// reading past the end gives empty lines, and lines have no length limit.
// Only the marker line is checked; every "[STAMMDATEN]" section sets the
// three texts again and other lines are skipped.

#include <istream>
#include <optional>
#include <string>
#include <string_view>

#include "loan/loan_inputs.h"

namespace loan {

// Shown when a file is not a settings file or cannot be read.
inline constexpr std::string_view kUnreadableFileMessage = "Diese Datei kann nicht gelesen werden!";

// What reading a settings file gave.
struct SettingsLoadResult {
  // Empty when the file was accepted; otherwise the message to show, and the
  // input fields stay as they are.
  std::string refusal;
  // The texts of the last section; none when the file holds no section.
  std::optional<LoanInputs> inputs;
};

// Reads settings from a stream of file bytes. Only value lines are kept
// (other lines are compared as they pass), so the memory a hostile file can
// claim is a small multiple of its own size.
SettingsLoadResult ReadSettings(std::istream& bytes);

// The settings file operations of the main window, with the name of the file
// last loaded or saved.
class SettingsFile {
 public:
  // File names have at most 259 characters (not bytes). A longer name is
  // not cut to a shorter one, which would be another file: saving refuses
  // it, loading reads it as a file that cannot be opened.

  // Writes the file through base::SafeFileWriter (a read-only file is
  // refused, a failed save leaves the old file whole); a failure throws
  // base::IoError ("Die Datei ... konnte nicht gespeichert werden: ...") and
  // keeps CurrentFileName. On success the name becomes CurrentFileName.
  void SaveSettings(const std::string& name, const LoanInputs& inputs);

  // Reads the file. A file that cannot be opened reads as empty and is
  // refused; only an accepted file becomes CurrentFileName.
  SettingsLoadResult LoadSettings(const std::string& name);

  // The name of the file last loaded or saved, as it was given; empty when
  // there is none.
  const std::string& CurrentFileName() const { return currentFileName_; }
  void ClearCurrentFileName() { currentFileName_.clear(); }

 private:
  std::string currentFileName_;
};

}  // namespace loan
