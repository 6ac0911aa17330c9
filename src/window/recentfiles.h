#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>

class QSettings;

namespace pigmara
{

// What the window remembers between runs, in the desktop's usual place for a program's settings
// (QSettings, the user's scope): the last colour files and sakura.ini files used, the last
// folder of each file dialog, and whether the preview was open and where. A settings file that
// is missing or cannot be read is as an empty one; one that cannot be written is left as it is:
// none of this is ever an error.
class RecentFiles
{
public:
    static constexpr int Kept = 8; // of each kind

    enum class Kind { ColorFile, SettingsFile };

    // The user's own settings; for tests, a settings file of their own.
    RecentFiles();
    explicit RecentFiles(const QString &settingsFile);
    ~RecentFiles();
    RecentFiles(const RecentFiles &) = delete;
    RecentFiles &operator=(const RecentFiles &) = delete;

    // Newest first, without repeats; names the file system no longer has are still listed
    // (opening one says it is missing).
    QStringList files(Kind kind) const;
    // path becomes the newest of its kind, and its folder the kind's last folder.
    void add(Kind kind, const QString &path);
    // The folder of the last file used of kind, "" before any.
    QString lastFolder(Kind kind) const;

    // The preview: open at the end of the last run, and its geometry (QWidget::saveGeometry).
    bool previewOpen() const;
    QByteArray previewGeometry() const;
    void setPreview(bool open, const QByteArray &geometry);

private:
    std::unique_ptr<QSettings> m_settings;
};

} // namespace pigmara
