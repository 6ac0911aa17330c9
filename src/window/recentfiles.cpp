/*
 * Keeps short lists of used files, their last folders and the preview's state in one QSettings,
 * under separate keys for each kind. Both writers end with sync(), so a change is written out at
 * once. add() starts from files(), so a stored list is cleaned again each time it grows.
 */
#include "window/recentfiles.h"

#include <QFileInfo>
#include <QSettings>

namespace pigmara
{

namespace
{

QString key(RecentFiles::Kind kind)
{
    return kind == RecentFiles::Kind::ColorFile ? QStringLiteral("recent/colorFiles")
                                                : QStringLiteral("recent/settingsFiles");
}

QString folderKey(RecentFiles::Kind kind)
{
    return kind == RecentFiles::Kind::ColorFile ? QStringLiteral("folders/colorFiles")
                                                : QStringLiteral("folders/settingsFiles");
}

} // namespace

RecentFiles::RecentFiles()
    : m_settings(std::make_unique<QSettings>(QSettings::UserScope, QStringLiteral("pigmara"),
                                             QStringLiteral("pigmara")))
{
}

RecentFiles::RecentFiles(const QString &settingsFile)
    : m_settings(std::make_unique<QSettings>(settingsFile, QSettings::IniFormat))
{
}

RecentFiles::~RecentFiles() = default;

QStringList RecentFiles::files(Kind kind) const
{
    // A value of another type (a hand-edited file) reads as nothing rather than as garbage.
    QStringList listed = m_settings->value(key(kind)).toStringList();
    // QString() compares equal to "", so empty entries go as well as null ones.
    listed.removeAll(QString());
    listed.removeDuplicates();
    return listed.mid(0, Kept);
}

void RecentFiles::add(Kind kind, const QString &path)
{
    if (path.isEmpty())
        return;
    QStringList listed = files(kind);
    // Taking path out first moves a repeat to the front: a, b, c with c added becomes c, a, b.
    listed.removeAll(path);
    listed.prepend(path);
    // The list can hold Kept + 1 entries after the prepend; the oldest drops off here.
    m_settings->setValue(key(kind), listed.mid(0, Kept));
    m_settings->setValue(folderKey(kind), QFileInfo(path).path());
    m_settings->sync(); // a failure leaves the file as it was; nothing to tell
}

QString RecentFiles::lastFolder(Kind kind) const
{
    return m_settings->value(folderKey(kind)).toString();
}

bool RecentFiles::previewOpen() const
{
    return m_settings->value(QStringLiteral("preview/open"), false).toBool();
}

QByteArray RecentFiles::previewGeometry() const
{
    return m_settings->value(QStringLiteral("preview/geometry")).toByteArray();
}

void RecentFiles::setPreview(bool open, const QByteArray &geometry)
{
    m_settings->setValue(QStringLiteral("preview/open"), open);
    // An empty geometry leaves the stored one in place.
    if (!geometry.isEmpty())
        m_settings->setValue(QStringLiteral("preview/geometry"), geometry);
    m_settings->sync();
}

} // namespace pigmara
