// Drag and drop: a file dropped onto the window is opened as its command would open it.
#include "window/frmmain.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QUrl>

namespace pigmara
{

namespace
{

// The one local file a drag carries, "" for anything else (several files, text, a web page).
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls() || data->urls().size() != 1)
        return QString();
    const QUrl url = data->urls().first();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

} // namespace

void frmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void frmMain::dropEvent(QDropEvent *event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty())
        return;
    event->acceptProposedAction();
    openDroppedFile(ColorSession::fileNamed(path));
}

void frmMain::openDroppedFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix();
    if (suffix.compare(QLatin1String("ini"), Qt::CaseInsensitive) == 0) {
        m_fileChoices.choose(FileChoices::Kind::SettingsFile, path); // as in 取得's dialog
        openSettingsFileAt(path);
    } else if (suffix.compare(QLatin1String("col"), Qt::CaseInsensitive) == 0) {
        m_fileChoices.choose(FileChoices::Kind::ColorFile, path);
        openColorFileAt(path); // read first, then asked about unwritten edits
    } else {
        m_fileChoices.choose(FileChoices::Kind::Theme, path);
        loadThemeAt(path, false);
    }
}

} // namespace pigmara
