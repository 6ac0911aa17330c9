/*
 * Gives out an icon whose image is decoded on the first request that needs it. The engine answers
 * availableSizes() from the size it was given, while pixmap(), paint() and also actualSize() go
 * through icon(), which reads the file once and keeps the result for later calls.
 */
#include "window/lazyicon.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>

#include <optional>

namespace pigmara
{
namespace
{

class LazyIconEngine : public QIconEngine
{
public:
    LazyIconEngine(const QString &path, const QByteArray &format, QSize size)
        : m_path(path), m_format(format), m_size(size)
    {
    }

    // A copy made before the first read has an empty m_icon and reads the file for itself; a later
    // copy takes over the image already read.
    QIconEngine *clone() const override { return new LazyIconEngine(*this); }
    QString key() const override { return QStringLiteral("pigmara.lazyicon"); }
    // Not null before it is read: the file is one of the program's own resources.
    bool isNull() override { return m_icon && m_icon->isNull(); }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {m_size}; }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return icon().pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }

private:
    const QIcon &icon()
    {
        if (!m_icon)
            m_icon = QIcon(QPixmap(m_path, m_format.constData()));
        return *m_icon;
    }

    QString m_path;
    QByteArray m_format;
    QSize m_size;
    std::optional<QIcon> m_icon; // once read
};

} // namespace

QIcon lazyIcon(const QString &path, const QByteArray &format, QSize size)
{
    // The QIcon owns the engine and deletes it with its last copy.
    return QIcon(new LazyIconEngine(path, format, size));
}

} // namespace pigmara
