#pragma once

#include "model/colortable.h"
#include "session/colorsource.h"

#include <QString>
#include <QStringList>

// Colours read from a file and not yet taken by the session: the command that read them may
// still be called off (by the question about unwritten edits) without any change.
struct LoadedColors {
    ColorTable table;
    ColorSource source;
    // One line per item the editor reads other than it is written (ColorSection::Read).
    QStringList readOtherwise;
    // A colour file whose first line the editor's import refuses (ColorFile::Opened).
    bool importRefusesHeader = false;
};

// The colours being edited and every command on them, with no display: the colour table, the
// baseline it was last read or written with, where it came from, and the sakura.ini whose
// types are listed. Commands return plain values or throw the core's failures (EditorFileError,
// ProfileError, RangeError, TypeError); a failed read or write changes nothing here.
class ColorSession
{
public:
    // Whether a store makes an item its file lacks present. The 設定内容反映 button adds the
    // item as shown; any other store adds it only when it changes the record.
    enum class Store { AddsAbsentItem, KeepsUneditedAbsent };
    enum class Field { FontColor, BackColor };

    ColorSession() = default;
    ColorSession(const ColorSession &) = delete;
    ColorSession &operator=(const ColorSession &) = delete;

    // False until colours have been taken from a colour file or a type.
    bool hasColors() const { return m_source.kind() != ColorSource::Kind::None; }
    const ColorTable &colors() const { return m_colors; }
    const ColorTable &baseline() const { return m_baseline; }
    const ColorSource &source() const { return m_source; }

    // The whole colour file, read as the editor reads it (ColorFile::open); nothing changes
    // here.
    static LoadedColors readColorFile(const QString &path);
    // The colours of type t of the chosen sakura.ini, read as a colour file's are
    // (TypeSettings::openColors); nothing changes here.
    LoadedColors readType(int t) const;
    // The colours of the VS Code colour theme at path (VsCodeColors::fromFile); nothing changes
    // here.
    static LoadedColors readVsCodeTheme(const QString &path);
    // The loaded colours become the colours, their baseline and their source; a theme's colours
    // have no baseline: no file holds them yet, so all of them are unwritten.
    void take(const LoadedColors &loaded);

    // The path as the file system names it (PosixFile::nameOnDisk): a file dialog or the command
    // line gives a name that is not UTF-8 (code page 932, from a Windows archive) without its
    // bytes.
    static QString fileNamed(const QString &path);
    // Whether anything is there by the name's own bytes.
    static bool fileExists(const QString &path);

    // The files that the reads and writes since the last call found half-written by a write in
    // place that was stopped, and put back from its kept copy before going on (PutBackNotice).
    static QStringList takePutBackFiles();

    // The names of the types the editor reads from the sakura.ini at path, type n at position n
    // (TypeSettings::typeNames); nothing changes here.
    static QStringList readTypeNames(const QString &path);
    // The sakura.ini at path, with those types, becomes the one the type commands use.
    void takeSettings(const QString &path, const QStringList &typeNames);
    const QString &settingsFile() const { return m_settingsFile; }
    const QStringList &typeNames() const { return m_typeNames; }

    // Stores record into item n. RangeError for an n outside 1 to 57, before any change. Every
    // field is stored; then TypeError when one of its colour texts is not a colour (the label
    // cannot be drawn from it).
    void store(int n, const ColorRec &record, Store how);
    // Gives field of every present item the colour text, item by item in the list's order. At
    // the first item whose colour texts are then not colours it stops with TypeError: the
    // items up to that one keep the new text, the rest are unchanged.
    void unify(Field field, const QString &colorText);

    // Writes the present items back into the colour file they came from (ColorFile::overwrite).
    // False, and nothing written, when no colour file is the source: the caller saves as.
    bool overwrite();
    // Writes them into the file at path (ColorFile::saveAs), which becomes the source.
    void saveAs(const QString &path);
    // Writes them into type t of the chosen sakura.ini (TypeSettings::writeType).
    void writeType(int t);
    // Writes them into every listed type of the chosen sakura.ini in one write.
    void writeAllTypes();

    // Whether the colours differ from their baseline in what the editor reads
    // (EditorValue::editorForm), an item made present included; false before any
    // colours. The second form also counts a record not yet stored into item n (the panel).
    bool hasUnwrittenEdits() const;
    bool hasUnwrittenEdits(int n, const ColorRec &pending) const;

private:
    // Every change of the colours by an edit goes through here (the place an undo history
    // records it).
    void apply(const ColorTable &next);
    // The colours are now what the files hold.
    void markWritten();

    ColorTable m_colors;
    ColorTable m_baseline; // as last read or written
    ColorSource m_source = ColorSource::none();
    QString m_settingsFile;
    QStringList m_typeNames;
};
