// What the window remembers between runs: the recent files of both kinds in the context menu,
// the folders the file dialogs start in, the preview's open state and place.
#include "window/frmmain.h"

#include "window/previewwindow.h"
#include "window/recentfiles.h"
#include "window/usertext.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>

namespace pigmara
{

void frmMain::setRecentFiles(std::unique_ptr<RecentFiles> recent)
{
    m_recent = std::move(recent);
}

void frmMain::fillRecentMenu(QMenu *menu)
{
    const QStringList colorFiles = m_recent->files(RecentFiles::Kind::ColorFile);
    const QStringList settingsFiles = m_recent->files(RecentFiles::Kind::SettingsFile);
    for (const QString &path : colorFiles)
        connect(menu->addAction(QDir::toNativeSeparators(path)), &QAction::triggered, this,
                [this, path] { openDroppedFile(path); });
    if (!colorFiles.isEmpty() && !settingsFiles.isEmpty())
        menu->addSeparator();
    for (const QString &path : settingsFiles)
        connect(menu->addAction(QDir::toNativeSeparators(path)), &QAction::triggered, this,
                [this, path] { openDroppedFile(path); });
    if (colorFiles.isEmpty() && settingsFiles.isEmpty())
        menu->addAction(UserText::noRecentFiles())->setEnabled(false);
}

void frmMain::startInLastFolder(QString &choice, const QString &pattern, bool colorFile)
{
    if (choice != pattern)
        return; // the user's choice in this run, or "" after a cancel
    const QString folder = m_recent->lastFolder(colorFile ? RecentFiles::Kind::ColorFile
                                                          : RecentFiles::Kind::SettingsFile);
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        choice = QDir::toNativeSeparators(folder + u'/' + pattern);
}

void frmMain::restorePreview()
{
    if (m_previewRestored)
        return;
    m_previewRestored = true;
    if (!m_recent->previewOpen())
        return;
    openPreview();
    const QByteArray geometry = m_recent->previewGeometry();
    if (m_preview && !geometry.isEmpty())
        m_preview->restoreGeometry(geometry);
}

void frmMain::keepPreviewState()
{
    const bool open = m_preview && m_preview->isVisible();
    m_recent->setPreview(open, open ? m_preview->saveGeometry() : QByteArray());
}

} // namespace pigmara
