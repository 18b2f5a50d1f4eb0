#pragma once
// The open and save file dialogs: title, filter, options and default
// extension as the program's windows configure them. They run through a
// replaceable interface, so tests answer them without a window.

#include <optional>
#include <string>

#include <QStringList>

namespace ui {

struct FileDialogOptions {
  std::string title;
  // Pairs of a name and its patterns, all separated by "|"; several patterns
  // of one entry are separated by ";": "Kredit|*.KRD".
  std::string filter;
  int filterIndex = 1;  // the entry chosen at start, counted from 1
  // Added to a name typed without extension; "KRD", ".KRD" and "*.KRD" alike.
  std::string defaultExtension;
  std::string fileName;  // proposed name
  // Open: the chosen file must exist. Save: ask before replacing a file.
  // The toolkit's dialogs never show a read-only check box and always want
  // an existing folder, so those options need no flag.
  bool fileMustExist = false;
  bool overwritePrompt = false;
};

struct FileChoice {
  std::string fileName;  // full path
  int filterIndex = 1;   // the filter entry in force when confirmed, from 1
};

class FileDialogs {
 public:
  virtual ~FileDialogs() = default;
  // Empty when the user cancelled.
  virtual std::optional<FileChoice> Open(const FileDialogOptions& options) = 0;
  virtual std::optional<FileChoice> Save(const FileDialogOptions& options) = 0;
};

// Installs the dialogs all callers use and returns the ones replaced;
// nullptr puts back the toolkit's modal dialogs. The caller keeps ownership.
FileDialogs* SetFileDialogs(FileDialogs* dialogs);

std::optional<FileChoice> RunOpenDialog(const FileDialogOptions& options);
std::optional<FileChoice> RunSaveDialog(const FileDialogOptions& options);

// The filter text in the toolkit's form: "Kredit|*.KRD" gives the one entry
// "Kredit (*.KRD)"; a name that ends with its patterns already stays as it
// is. A trailing name without patterns is dropped.
QStringList ToNameFilters(const std::string& filter);

// The extension added to a name typed without one while the entry
// `filterIndex` (from 1) of `filter` is chosen: the entry's own when its
// first pattern names one ("*.TXT"), so a text export is never named
// ".BXP"; otherwise the default extension. Without a default extension
// none is added.
QString DefaultSuffixFor(const std::string& filter, int filterIndex, const std::string& defaultExtension);

// The suffix the dialog appends: "*.KRD" gives "KRD".
QString ToDefaultSuffix(const std::string& extension);

}  // namespace ui
