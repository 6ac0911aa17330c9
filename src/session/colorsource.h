#pragma once

#include <QString>

namespace pigmara
{

// Where the colours being edited came from: nowhere yet, a colour file, a type of a sakura.ini,
// or a VS Code colour theme. A plain overwrite writes back only into a colour file.
class ColorSource
{
public:
    enum class Kind { None, ColorFile, SettingsType, VsCodeTheme };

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
    // A theme holds colours no colour file holds yet.
    static ColorSource vsCodeTheme(const QString &themePath, const QString &themeName)
    {
        ColorSource source(Kind::VsCodeTheme, themePath, -1);
        source.m_name = themeName;
        return source;
    }

    Kind kind() const { return m_kind; }
    bool isColorFile() const { return m_kind == Kind::ColorFile; }
    // The colour file, the sakura.ini of the type or the theme file; "" for none.
    const QString &path() const { return m_path; }
    // The type number in the sakura.ini; -1 for the other kinds.
    int type() const { return m_type; }
    // The theme's name; "" for the other kinds.
    const QString &name() const { return m_name; }

    friend bool operator==(const ColorSource &, const ColorSource &) = default;

private:
    ColorSource(Kind kind, const QString &path, int type)
        : m_kind(kind), m_path(path), m_type(type)
    {
    }

    Kind m_kind = Kind::None;
    QString m_path;
    int m_type = -1;
    QString m_name;
};

} // namespace pigmara
