/*
 * Answers each toolkit request by building a dialog on the stack, running it modally and turning
 * its outcome into a plain value, with nullopt for a cancelled choice. Opening and saving share
 * runFileDialog, which gets its folder, name and pattern from fileDialogStart. The only state
 * between calls is the parent, held in a QPointer: once that widget is destroyed it reads as null
 * and dialogs open without a parent.
 */
#include "toolkit/qttoolkit.h"

#include "toolkit/dialogstart.h"
#include "toolkit/listchoicedialog.h"

#include <QColor>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace pigmara
{

std::optional<QString> QtToolkit::askOpenFile(const FileDialog &settings)
{
    return runFileDialog(settings, false);
}

std::optional<QString> QtToolkit::askSaveFile(const FileDialog &settings)
{
    return runFileDialog(settings, true);
}

// Works in three steps: resolve the start name against this system's folders, set up the dialog
// from it, then run it and take the first selected file.
std::optional<QString> QtToolkit::runFileDialog(const FileDialog &settings, bool save)
{
    FileDialogPlace place;
    place.home = QDir::homePath();
    place.current = QDir::currentPath();
#ifdef Q_OS_WIN
    place.hasDriveLetters = true;
#else
    place.hasDriveLetters = false;
#endif
    // isDir() is false for a path that does not exist, so a start folder deleted since its last
    // use falls back to home.
    place.isFolder = [](const QString &path) { return QFileInfo(path).isDir(); };
    const FileDialogStart start = fileDialogStart(settings.start, place);

    QFileDialog dialog(m_parent, settings.title, start.folder);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The window asks about an existing file itself, in its own words.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setDefaultSuffix(settings.defaultExt);

    QStringList filters = qtNameFilters(settings.filter);
    // value(0) gives an empty string for an empty list, where an index would be out of range.
    QString selected = filters.value(0);
    if (!start.pattern.isEmpty()) {
        // The match is on the pair's pattern as written, with its ";" kept: "*.yaml;*.yml" is
        // found, "*.yaml" alone is not. The index then picks the Qt filter of the same pair.
        const qsizetype known = filterPatterns(settings.filter).indexOf(start.pattern);
        if (known >= 0 && known < filters.size()) {
            selected = filters[known];
        } else {
            selected = start.pattern;
            // A pattern the filter text does not have goes in as a filter of its own, ahead of the
            // others, so that it can be selected below.
            filters.prepend(start.pattern);
        }
    }
    if (!filters.isEmpty()) {
        // The filters must be set before one is selected, since selecting works on the list the
        // dialog already has.
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(selected);
    }
    if (!start.fileName.isEmpty())
        dialog.selectFile(start.fileName);
    if (!settings.recent.isEmpty()) {
        // The folders of the recent files, newest first, in the dialog's list of places it
        // has been.
        QStringList folders;
        for (const QString &file : settings.recent)
            folders << QFileInfo(file).path();
        // The first of equal folders is kept, so the order stays newest first: files in A, B, A
        // give A, B.
        folders.removeDuplicates();
        dialog.setHistory(folders);
    }

    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return std::nullopt;
    // Qt hands back "/" as the separator on every system; the caller gets the platform's own.
    return QDir::toNativeSeparators(chosen.first());
}

std::optional<QColor> QtToolkit::askColor(const QColor &start, const QString &title)
{
    QColorDialog dialog(m_parent);
    dialog.setWindowTitle(title);
    dialog.setCurrentColor(start);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.selectedColor();
}

MsgResult QtToolkit::showMessage(const QString &title, const QString &text, MsgButtons buttons,
                                 MsgIcon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    box.setText(text);
    // File names and error texts in a message can hold "<" or "&", which must show as they are.
    box.setTextFormat(Qt::PlainText);
    switch (icon) {
    case MsgIcon::None:
        box.setIcon(QMessageBox::NoIcon);
        break;
    case MsgIcon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case MsgIcon::Warning:
        box.setIcon(QMessageBox::Warning);
        break;
    case MsgIcon::Critical:
        box.setIcon(QMessageBox::Critical);
        break;
    }
    // This set of buttons returns from inside the block, so the code after it deals only with Ok
    // and the two Yes/No sets.
    if (buttons == MsgButtons::SaveDiscardCancel) {
        box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        switch (box.exec()) {
        case QMessageBox::Save:
            return MsgResult::Save;
        case QMessageBox::Discard:
            return MsgResult::Discard;
        default:
            return MsgResult::Cancel; // Escape, or the window closed
        }
    }
    if (buttons != MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        // Escape or closing the window counts as No, even where Yes is the default, so dismissing
        // a question does not agree to it.
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
    // A box with only Ok has one answer, however it was closed.
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}

std::optional<int> QtToolkit::askChoice(const ListChoice &choice)
{
    // An empty list is answered like a cancelled one, without showing a dialog.
    if (choice.entries.isEmpty())
        return std::nullopt;
    ListChoiceDialog dialog(choice, m_parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    const int entry = dialog.currentEntry();
    // The row can be -1 when no entry is current, which must not reach the caller as a position.
    if (entry < 0)
        return std::nullopt;
    return entry;
}

} // namespace pigmara
