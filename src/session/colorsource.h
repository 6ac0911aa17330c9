#pragma once

#include <QString>

// Where the colours being edited came from: nowhere yet, a colour file, or a type of a
// sakura.ini. A plain overwrite writes back only into a colour file.
class ColorSource
{
public:
    enum class Kind { None, ColorFile, SettingsType };

    ColorSource() = default; // none
    static ColorSource none() { return ColorSource(); }
    static ColorSource colorFile(const QString &path)
    {
        return ColorSource(Kind::ColorFile, path, -1);
    }
    static ColorSource settingsType(const QString &iniPath, int type)
    {
        return ColorSource(Kind::SettingsType, iniPath, type);
    }

    Kind kind() const { return m_kind; }
    bool isColorFile() const { return m_kind == Kind::ColorFile; }
    // The colour file, or the sakura.ini of the type; "" for none.
    const QString &path() const { return m_path; }
    // The type number in the sakura.ini; -1 for the other kinds.
    int type() const { return m_type; }

    friend bool operator==(const ColorSource &, const ColorSource &) = default;

private:
    ColorSource(Kind kind, const QString &path, int type)
        : m_kind(kind), m_path(path), m_type(type)
    {
    }

    Kind m_kind = Kind::None;
    QString m_path;
    int m_type = -1;
};
