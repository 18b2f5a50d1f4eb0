/*
 * Runs the open and save dialogs through whichever FileDialogs is installed, falling back to a
 * modal Qt dialog, and turns the program's "name|patterns" filter text into the toolkit's name
 * filters and default suffix. RunOpenDialog and RunSaveDialog ask CurrentDialogs on every call, so
 * a hook set with SetFileDialogs takes effect at once. The modal dialog sets its default suffix
 * from the chosen entry at start and again whenever the user picks another entry. It reports the
 * entry in force, counted from 1.
 */
#include "ui/file_dialog.h"

#include <QFileDialog>

#include "ui/installed_hook.h"

namespace ui {
namespace {

class ModalFileDialogs : public FileDialogs {
 public:
  std::optional<FileChoice> Open(const FileDialogOptions& options) override {
    return Run(options, QFileDialog::AcceptOpen);
  }
  std::optional<FileChoice> Save(const FileDialogOptions& options) override {
    return Run(options, QFileDialog::AcceptSave);
  }

 private:
  static std::optional<FileChoice> Run(const FileDialogOptions& options, QFileDialog::AcceptMode mode) {
    QFileDialog dialog(nullptr, QString::fromStdString(options.title));
    // Qt's own dialog, in the program's language; a desktop's native one
    // would follow the system's.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Only an open dialog with fileMustExist is limited to existing files; a save dialog accepts
    // any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen && options.fileMustExist ? QFileDialog::ExistingFile
                                                                                 : QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !options.overwritePrompt);
    const QStringList filters = ToNameFilters(options.filter);
    if (!filters.isEmpty()) {
      dialog.setNameFilters(filters);
      // An index outside 1..filters.size() selects nothing, so the dialog keeps its own choice.
      if (options.filterIndex >= 1 && options.filterIndex <= filters.size()) {
        dialog.selectNameFilter(filters[options.filterIndex - 1]);
      }
    }
    dialog.setDefaultSuffix(DefaultSuffixFor(options.filter, options.filterIndex, options.defaultExtension));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&](const QString& entry) {
      // An unknown entry gives -1 + 1 = 0, which DefaultSuffixFor treats as out of range and
      // answers with the default extension.
      const int index = static_cast<int>(filters.indexOf(entry)) + 1;
      dialog.setDefaultSuffix(DefaultSuffixFor(options.filter, index, options.defaultExtension));
    });
    if (!options.fileName.empty()) {
      dialog.selectFile(QString::fromStdString(options.fileName));
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
      return std::nullopt;
    }
    // A selected filter that is not in the list gives -1 and is reported as entry 1.
    const int index = static_cast<int>(filters.indexOf(dialog.selectedNameFilter()));
    return FileChoice{dialog.selectedFiles().constFirst().toStdString(), index < 0 ? 1 : index + 1};
  }
};

FileDialogs& CurrentDialogs() {
  static ModalFileDialogs modal;
  FileDialogs* installed = InstalledHook<FileDialogs>();
  return installed != nullptr ? *installed : modal;
}

}  // namespace

FileDialogs* SetFileDialogs(FileDialogs* dialogs) { return InstallHook(dialogs); }

std::optional<FileChoice> RunOpenDialog(const FileDialogOptions& options) {
  return CurrentDialogs().Open(options);
}

std::optional<FileChoice> RunSaveDialog(const FileDialogOptions& options) {
  return CurrentDialogs().Save(options);
}

QStringList ToNameFilters(const std::string& filter) {
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  QStringList result;
  // The loop walks name/pattern pairs, and i + 1 < size drops a trailing name: "A|*.a|B" splits
  // into three parts and gives one entry.
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList patterns = parts[i + 1].split(u';', Qt::SkipEmptyParts);
    for (QString& pattern : patterns) {
      pattern = pattern.trimmed();
    }
    const QString shown = "(" + patterns.join(u' ') + ")";
    // A name that already ends with its patterns, "Text file (*.TXT)", is
    // not given them a second time: the dialog shows the entry as it is.
    const QString name = parts[i].trimmed();
    result << (name.endsWith(shown) ? name : parts[i] + " " + shown);
  }
  return result;
}

QString DefaultSuffixFor(const std::string& filter, int filterIndex, const std::string& defaultExtension) {
  const QStringList parts = QString::fromStdString(filter).split(u'|');
  // Entry n's patterns sit at part 2n-1: in "Kredit|*.KRD|Text|*.TXT", index 2 reads part 3,
  // "*.TXT", and gives "TXT". "*.*" has a wildcard left and falls back.
  const qsizetype patternsAt = 2 * static_cast<qsizetype>(filterIndex) - 1;
  // Without a default extension a typed name stays as it is.
  if (!ToDefaultSuffix(defaultExtension).isEmpty() && filterIndex >= 1 && patternsAt < parts.size()) {
    const QStringList patterns = parts[patternsAt].split(u';', Qt::SkipEmptyParts);
    const QString pattern = patterns.isEmpty() ? QString() : patterns.constFirst().trimmed();
    const QString extension = pattern.mid(2);
    if (pattern.startsWith(QLatin1String("*.")) && !extension.isEmpty() &&
        !extension.contains(u'*') && !extension.contains(u'?')) {
      return extension;
    }
  }
  return ToDefaultSuffix(defaultExtension);
}

QString ToDefaultSuffix(const std::string& extension) {
  QString suffix = QString::fromStdString(extension);
  // Strips any leading run of '*' and '.', so ".KRD" and "*.KRD" both give "KRD".
  while (suffix.startsWith(u'*') || suffix.startsWith(u'.')) {
    suffix.remove(0, 1);
  }
  return suffix;
}

}  // namespace ui
