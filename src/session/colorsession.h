#pragma once

#include "editor/changedwrite.h"
#include "editor/colorsection.h"
#include "editor/keptwrites.h"
#include "editor/putback.h"
#include "model/colortable.h"
#include "session/colorsource.h"
#include "theme/vscodecolors.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pigmara
{

// Colours read from a file and not yet taken by the session: the command that read them may
// still be called off (by the question about unwritten edits) without any change.
struct LoadedColors {
    ColorTable table;
    ColorSource source;
    // The items the editor reads other than they are written (ColorSection::Read).
    QList<ColorSection::ReadOtherwise> readOtherwise;
    // A colour file whose first line the editor's import refuses (ColorFile::Opened).
    bool importRefusesHeader = false;
    // A theme's items that came out under 3:1 where the theme was legible (its reading notes).
    QList<VsCodeColors::LowContrast> lowContrast = {};
};

// What a write back into the colours' own place did (see ColorSession::overwrite).
struct WriteResult {
    bool written = false;
    // The items changed here whose values the file changed too since it was read or last
    // written, item 1 first. When they held the write back, nothing was written.
    QList<int> bothChanged;
    // The same items, each with its settings here and as the file holds it now.
    QList<ChangedWrite::BothSides> bothSides;
    // The items absent here that the file still holds, with the file's settings
    // (ChangedWrite::Result::keptInFile): after the write they are still unwritten.
    QList<ChangedWrite::BothSides> keptInFile;
};

// A change of the colours that undo takes back: which command made it; for a store, the item.
struct ColorChange {
    enum class Kind { Store, UnifyFontColor, UnifyBackColor, LoadType, LoadTheme };
    Kind kind = Kind::Store;
    int item = 0; // the item stored; 0 for the others
    friend bool operator==(const ColorChange &, const ColorChange &) = default;
};

// The colours being edited and every command on them, with no display: the colour table, the
// baseline it was last read or written with, where it came from, the history of its changes,
// and the sakura.ini whose types are listed. Commands return plain values or throw the core's
// failures (EditorFileError, ProfileError, RangeError, TypeError); a failed read or write
// changes nothing here.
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
    // The colours of the colour theme at path, of any kind the program reads (Themes::fromFile:
    // VS Code, .tmTheme, base16), with its name as the source's and its reading notes; nothing
    // changes here.
    static LoadedColors readVsCodeTheme(const QString &path);
    // The loaded colours become the colours, their baseline and their source; a theme's colours
    // have no baseline: no file holds them yet, so all of them are unwritten. A colour file's
    // colours start a new history; a type's or a theme's, taken over colours already here, are
    // a change that undo takes back (source and baseline included).
    void take(const LoadedColors &loaded);

    // The path as the file system names it (FilePlaces::nameOnDisk): a file dialog or the command
    // line gives a name that is not UTF-8 (code page 932, from a Windows archive) without its
    // bytes.
    static QString fileNamed(const QString &path);
    // Whether anything is there by the name's own bytes.
    static bool fileExists(const QString &path);
    // Whether this user may not write the file at path (its mode, a read-only file system):
    // what a write into it would be refused for. False when it is not there.
    static bool isReadOnly(const QString &path);
    // The same of the colour file the colours came from; false for any other source.
    bool sourceIsReadOnly() const;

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
    // Gives field of every listed item the colour text: the 35 of the first list, absent ones
    // included (they become present, as the editor will then show them), and the later items
    // the colours hold; item by item in number order. An item whose colour of that field the
    // editor does not use keeps its own. At the first item whose colour texts are then not
    // colours it stops with TypeError: the items up to that one keep the new text, the rest are
    // unchanged.
    void unify(Field field, const QString &colorText);

    // The writes back into the place the colours came from change only the items changed
    // here since they were read or last written (ChangedWrite); every other item keeps what
    // the file holds now, and the colours take it. An item changed on both sides holds the
    // write back (nothing written, the items in the result) unless told to write ours.
    enum class BothChanged { Ask, WriteOurs };
    // Writes back into the colour file the colours came from. Not written, with no items, when
    // no colour file is the source: the caller saves as. A colour file that has vanished is
    // made again, holding the whole scheme (ColorFile::overwrite).
    WriteResult overwrite(BothChanged how = BothChanged::Ask);
    // Writes into the file at path, which becomes the source: the whole scheme
    // (ColorFile::saveAs), or, onto the colour file the colours came from, as overwrite does.
    WriteResult saveAs(const QString &path, BothChanged how = BothChanged::Ask);
    // Writes into type t of the chosen sakura.ini: the colours the type came from as overwrite
    // does, any other type gets every present item (TypeSettings::writeType).
    WriteResult writeType(int t, BothChanged how = BothChanged::Ask);
    // Writes them into every listed type of the chosen sakura.ini in one write.
    void writeAllTypes();
    // Each of the writes into sakura.ini above keeps the file's previous bytes first
    // (KeptWrites; when they cannot be kept, nothing is written). These are the last ten, newest
    // first, of every sakura.ini.
    static QList<KeptWrites::KeptWrite> keptWrites();
    // Takes one back three-way (PutBack): what changed in the file since stays, an item changed
    // by the write and since is asked about unless told to put ours back. The colours here do
    // not change; a later write back into their type takes what the put back changed there.
    static PutBack::Result putBack(const KeptWrites::KeptWrite &kept,
                                   BothChanged how = BothChanged::Ask);

    // Undo and redo of the changes since the colours were opened. Writes are not undone: an
    // undo past one leaves the colours unwritten again. A new change drops what could be
    // redone.
    std::optional<ColorChange> nextUndo() const;
    std::optional<ColorChange> nextRedo() const;
    void undo(); // nothing without a change to undo
    void redo();

    // Whether the colours differ from their baseline in what the editor reads
    // (EditorValue::editorForm), an item made present included; false before any
    // colours. The second form also counts a record not yet stored into item n (the panel).
    bool hasUnwrittenEdits() const;
    bool hasUnwrittenEdits(int n, const ColorRec &pending) const;

private:
    // What undo and redo restore of a load over other colours: all of it.
    struct State {
        ColorTable colors;
        ColorTable baseline;
        ColorSource source;
    };
    // One item's settings and presence.
    struct ItemState {
        ColorRec record;
        bool present = false;
        friend bool operator==(const ItemState &, const ItemState &) = default;
    };
    struct ItemChange {
        int n;
        ItemState before;
        ItemState after;
    };
    // A change of items keeps every item's source text as it is now (what the file holds, as
    // far as we know); a load changes everything.
    struct Step {
        ColorChange change;
        QList<ItemChange> items;
        std::optional<State> other; // a load: the state the step's undo or redo goes back to
    };

    // Every change of the colours by an edit goes through here and is one step of the
    // history; one that changes nothing is none.
    void apply(const ColorTable &next, ColorChange change);
    void push(Step step);
    // Swaps the state held by a load's step with the current one.
    void swapState(Step &step);
    // The colours are now what the files hold: they become the baseline that unwritten edits
    // are measured against.
    void takeColorsAsBaseline();
    // The colours back from a write into their own place (ChangedWrite).
    WriteResult tookWrite(ChangedWrite::Result result);

    ColorTable m_colors;
    ColorTable m_baseline; // as last read or written
    ColorSource m_source = ColorSource::none();
    std::vector<Step> m_history;
    std::size_t m_done = 0; // the steps before this are done, those from it on undone
    QString m_settingsFile;
    QStringList m_typeNames;
};

} // namespace pigmara
