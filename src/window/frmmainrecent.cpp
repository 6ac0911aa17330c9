// What the window remembers between runs: the recent files of both kinds in the context menu,
// the folders the file dialogs start in, the preview's open state and place.
#include "window/frmmain.h"

#include "window/previewwindow.h"
#include "window/recentfiles.h"
#include "window/usertext.h"
#include "window/windowenvironment.h"

#include <QAction>
#include <QDir>
#include <QMenu>

namespace pigmara
{

// Both groups open through openDroppedFile, which goes by the suffix: x.col is read as a colour
// file, x.ini as a settings file. Each handler holds its own copy of the path, as the lists end
// with this call.
void frmMain::fillRecentMenu(QMenu *menu)
{
    const RecentFiles &recent = m_environment.recentFiles();
    const QStringList colorFiles = recent.files(RecentFiles::Kind::ColorFile);
    const QStringList settingsFiles = recent.files(RecentFiles::Kind::SettingsFile);
    for (const QString &path : colorFiles)
        connect(menu->addAction(QDir::toNativeSeparators(path)), &QAction::triggered, this,
                [this, path] { openDroppedFile(path); });
    // Only between two groups, never at an edge.
    if (!colorFiles.isEmpty() && !settingsFiles.isEmpty())
        menu->addSeparator();
    for (const QString &path : settingsFiles)
        connect(menu->addAction(QDir::toNativeSeparators(path)), &QAction::triggered, this,
                [this, path] { openDroppedFile(path); });
    if (colorFiles.isEmpty() && settingsFiles.isEmpty())
        menu->addAction(UserText::noRecentFiles())->setEnabled(false);
}

void frmMain::restorePreview()
{
    if (m_previewRestored)
        return;
    // Set before the check below, so a first call that finds no preview to restore counts as well.
    m_previewRestored = true;
    if (!m_environment.recentFiles().previewOpen())
        return;
    openPreview();
    // Empty when no place was kept; the preview then stays where openPreview put it.
    const QByteArray geometry = m_environment.recentFiles().previewGeometry();
    if (m_preview && !geometry.isEmpty())
        m_preview->restoreGeometry(geometry);
}

// Has to run while the preview still exists, since a closed one is stored as not open, with an
// empty geometry.
void frmMain::keepPreviewState()
{
    const bool open = m_preview && m_preview->isVisible();
    m_environment.recentFiles().setPreview(open, open ? m_preview->saveGeometry() : QByteArray());
}

} // namespace pigmara
