#include "toolkit/qttoolkit.h"

#include "toolkit/bgrcolor.h"
#include "toolkit/dialogstart.h"

#include <QColor>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

QString QtToolkit::chooseFile(const FileOpenDialog &settings)
{
    return runFileDialog(settings, false);
}

QString QtToolkit::chooseSaveFile(const FileOpenDialog &settings)
{
    return runFileDialog(settings, true);
}

QString QtToolkit::runFileDialog(const FileOpenDialog &settings, bool save)
{
    FileDialogPlace place;
    place.home = QDir::homePath();
    place.current = QDir::currentPath();
#ifdef Q_OS_WIN
    place.hasDriveLetters = true;
#else
    place.hasDriveLetters = false;
    place.winePrefix = qEnvironmentVariable("WINEPREFIX");
#endif
    place.isFolder = [](const QString &path) { return QFileInfo(path).isDir(); };
    const FileDialogStart start = fileDialogStart(settings.FileName, place);

    QFileDialog dialog(m_parent, settings.DialogTitle, start.folder);
    if (save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // The window asks about an existing file itself, in its own words.
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setDefaultSuffix(settings.DefaultExt);

    QStringList filters = qtNameFilters(settings.Filter);
    QString selected = filters.value(0);
    if (!start.pattern.isEmpty()) {
        const qsizetype known = filterPatterns(settings.Filter).indexOf(start.pattern);
        if (known >= 0 && known < filters.size()) {
            selected = filters[known];
        } else {
            selected = start.pattern;
            filters.prepend(start.pattern);
        }
    }
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        dialog.selectNameFilter(selected);
    }
    if (!start.fileName.isEmpty())
        dialog.selectFile(start.fileName);

    if (dialog.exec() != QDialog::Accepted)
        return QString();
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : QDir::toNativeSeparators(chosen.first());
}

std::optional<quint32> QtToolkit::chooseColor(const ColorDialog &settings)
{
    QColorDialog dialog(m_parent);
    if (settings.Flags & ColorDialog::RgbInit)
        dialog.setCurrentColor(toQColor(settings.Color));
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return fromQColor(dialog.selectedColor());
}

MsgResult QtToolkit::showMessage(const QString &title, const QString &text, MsgButtons buttons,
                                 MsgIcon icon)
{
    QMessageBox box(m_parent);
    box.setWindowTitle(title);
    box.setText(text);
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
    if (buttons != MsgButtons::Ok) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(buttons == MsgButtons::YesNo ? QMessageBox::Yes : QMessageBox::No);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
    }
    const int answer = box.exec();
    if (buttons == MsgButtons::Ok)
        return MsgResult::Ok;
    return answer == QMessageBox::Yes ? MsgResult::Yes : MsgResult::No;
}
