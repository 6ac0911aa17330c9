#pragma once

#include "editor/colorsection.h"
#include "model/failure.h"
#include "session/colorsession.h"
#include "window/commandlinetext.h"
#include "window/failuretext.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

namespace pigmara
{

// Every text the window shows the user, in the program's own Japanese: captions, dialog
// settings and messages. Each is written once, here, and shown in the window's language
// through the catalogue (translations/pigmara_en.ts). The wording of failures
// (failuretext.h) and the command line's texts (commandlinetext.h) are written beside them,
// in the same namespace, and come with this header.
namespace UserText
{

// Captions of the window and its controls.
QString windowTitle(); // also every message box's title
// The window's title while colours are shown: what is edited ("" for nothing yet), then the
// program's name; Qt's "[*]" mark shows while edits are unwritten.
QString windowTitle(const QString &edited);
QString editedType(int t, const QString &name, const QString &settingsFileName);
QString editedTheme(const QString &themeName);
QString openButton();
QString panelTitle();
QString dispFlag();
QString boldFlag();
QString underlineFlag();
QString fontColorLabel();
QString backColorLabel();
QString pickButton();
QString unifyButton();
QString storeButton();
QString overwriteButton();
QString typeLabel();
QString openSettingsButton();
QString writeTypeButton();
QString helpText(); // the box "[ちょっと説明]", lines joined with CR LF

// An item label's caption: a filled diamond when its colouring is on, a hollow one when off.
QString itemCaption(bool on, const QString &name);

// The window's language.
// An item's name as the window shows it: the program's own Japanese caption, or in English the
// name the editor's English interface gives the item.
QString itemName(int n);

// What assistive tools learn of an item label besides its caption.
QString itemColoring(bool on);
QString itemSelected();
QString itemAbsent();
QString listSeparator();                        // between those
QString absentItemName(const QString &caption); // an absent item's accessible name

// The entries of the context menu.
QString openCommand();
QString overwriteCommand();
QString saveAsCommand();
QString storeCommand();
QString pickFontColorCommand();
QString pickBackColorCommand();
QString unifyFontColorCommand();
QString unifyBackColorCommand();
QString openSettingsCommand();
QString loadTypeCommand();
QString themeCommand();
QString writeTypeCommand();
QString writeAllTypesCommand();
QString previewCommand();
QString closeCommand();
QString showLaterItemsCommand();
// The tooltip of a panel control whose setting (what: 太字, 文字色 …) the editor does not use
// for the selected item.
QString editorDoesNotUse(const QString &what);
// 元に戻す / やり直す, saying which change they take back or make again (nullopt: none).
QString undoCommand(const std::optional<ColorChange> &change);
QString redoCommand(const std::optional<ColorChange> &change);

// The preview window: its title, and its last line while it shows the panel's settings of an
// item that are not yet stored.
QString previewTitle();
QString previewSampleName(); // what screen readers call the sample
QString previewShowsUnstored(const QString &item);

// What screen readers say of the controls whose captions alone do not tell them apart, and of
// the lists of items, which have no caption.
QString pickFontColorName();
QString unifyFontColorName();
QString pickBackColorName();
QString unifyBackColorName();
QString itemListName();
QString laterItemListName();
// How an item's label looks: its colours as ColorWords says them, bold and underline.
QString itemLooks(const QString &fontColor, const QString &backColor, bool bold, bool underline);
// A colour's plain name, ColorWords deciding which: the greys from black (0) to white (4); the
// hues from red (0) around the wheel to reddish purple (9), dark (tone -1), plain (0) or pale (1).
QString greyName(int shade);
QString hueName(int hue, int tone);
QString spokenColor(const QString &code, const QString &name); // "#66D9EF（水色）"
// A colour box's colour, as its box holds it in the editor's order.
QString colorBoxDescription(const QString &spokenColor);

// The file dialogs: titles, filters "description|pattern", where they start the first time.
QString openDialogTitle();
QString settingsDialogTitle();
QString saveDialogTitle();
QString themeDialogTitle();
QString colorFileFilter();
QString settingsFileFilter();
QString themeFileFilter();
QString colorFileStart();    // a Windows path the editor's users know
QString settingsFileStart(); // the same for sakura.ini
QString themeFileStart();

// Questions.
QString confirmOverwrite(const QString &path);
QString confirmReplaceExisting(const QString &path);
QString confirmWriteType(const QString &place);
QString confirmWriteAllTypes(int count, const QString &settingsFile);
QString editorRunning();
// Where a write goes, as the questions and reports name it: a colour file, or a type of a
// sakura.ini.
QString colorFilePlace(const QString &path);
QString typePlace(const QString &settingsFile, int t, const QString &name);
// Items changed here were also changed in place since they were read or last written (their
// names): whether to write ours over them. The window asks confirmOverBothSides.
QString confirmOverBothChanged(const QString &place, const QStringList &itemNames);
// "まだ書き込んでいない変更があります" … and then: what happens on Yes. The window asks
// confirmSaveUnwritten; both take what a command then does.
QString confirmDiscard(const QString &then);
QString thenClose();
QString thenOpen(const QString &fileName);
QString thenLoadType(int t, const QString &name);
QString thenLoadTheme(const QString &themeName);

// Reports.
// After a write, naming what it wrote: a colour file overwritten or saved, one type (its place,
// typePlace), every type of a sakura.ini.
QString overwritten(const QString &path);
QString saved(const QString &path);
QString wroteType(const QString &place);
QString wroteAllTypes(int count, const QString &settingsFile);
// Before the result of a read or write: the file was put back to what it held before a write
// that was stopped half-way.
QString putBack(const QString &path);
QString loadColorsFirst();
// What was typed into a colour box of the panel is not a colour.
QString colorTextRefused(const QString &typed);
QString colorFileLacksItems(int count, int absent);
QString typeLacksItems(int t, const QString &name, int count, int absent);
// The one information box after a load: what the colours lack (absent, "" when nothing), the
// items the editor reads other than written (ColorSection's list), a header its import refuses.
QString loadNotes(const QString &absent, const QList<ColorSection::ReadOtherwise> &readOtherwise,
                  bool importRefusesHeader);
// "・name key: how。" for an item the editor reads other than it is written, saying how it reads
// it; and the list of such items: a heading, the first ten lines, then how many more there are.
QString readOtherwiseLine(const ColorSection::ReadOtherwise &note);
QString readOtherwiseList(const QList<ColorSection::ReadOtherwise> &notes);
// The part of a refusal that lists the items lacking, in the same form.
QString damagedList(const QList<int> &items);

// What the window says aloud to a screen reader (see Announcer), and the names and texts that
// let one hear what the window shows.
// After 統一 of field ("文字色" or "背景色"); after an undo or a redo of change; after a store
// that changed item's record; after a colour box got a colour (its spoken colour).
QString unifiedAnnouncement(const QString &field);
QString undoneAnnouncement(const ColorChange &change);
QString redoneAnnouncement(const ColorChange &change);
QString storedAnnouncement(const QString &item);
QString colorSetAnnouncement(const QString &field, const QString &spokenColor);
// After a load: what is now edited (the window title's part); after 取得: the types listed.
QString loadedAnnouncement(const QString &edited);
QString typesListedAnnouncement(int count, const QString &settingsFileName);
// 統一 from the keyboard or the menu asks first.
QString confirmUnify(const QString &field, const QString &spokenColor);
// The panel's name: the item it shows, and 未反映 while its settings differ from the item's.
QString panelName(const QString &item, bool unstored);
// The colour dialog's title: the item and the field ("コメントの文字色").
QString colorDialogTitle(const QString &item, const QString &field);
// The name of a flag the editor forces for item: the flag and why it cannot be changed.
QString forcedOnName(const QString &flag, const QString &item);
QString forcedBoldOffName(const QString &flag, const QString &item);
QString forcedUnderlineOffName(const QString &flag, const QString &item);
// The help text as a screen reader reads it, line for line as shown, in the words the item
// lists use (their names carry the on or off of their colouring, not the marks).
QString helpName();
QString helpSpokenText();
// The context menu's name, said when it opens.
QString commandMenuName();
// The preview's text alternative: one line per line of the sample, its text then each item it
// is drawn in with its colours (looks as itemLooks says), or as the text around it.
QString previewLine(int number, const QString &text, const QStringList &items);
QString previewItemLooks(const QString &item, const QString &looks);
// An item's looks in the preview: its text and background colours where the editor uses them
// (code and name, "" where not), and bold and underline where on.
QString previewLooks(const QString &text, const QString &back, bool bold, bool underline);
QString previewMarks(); // the caption of a line that holds only marks

// The way back from writes into sakura.ini, the desktop's three-way question before unwritten
// edits go, read-only colour files, and legibility.
// 書き込みを元に戻す…: the command, its list dialog (where the copies are kept: folder), one entry
// (the time of the write, local, and the file), and its button; there is nothing to take back.
QString putBackCommand();
QString putBackChoiceTitle();
QString putBackChoiceText(const QString &folder);
QString keptWriteEntry(const QDateTime &time, const QString &path);
QString putBackChoiceButton();
QString noKeptWrites(const QString &folder);
// One item's settings, as a question shows them beside each other: colouring, colours (each as
// ColorWords::code says it, or the text as it stands when it is no colour), bold, underline.
QString itemSettings(bool on, const QString &fontColor, const QString &backColor, bool bold,
                     bool underline);
// An item changed on both sides: its name, its settings here and in the file ("" when the file
// no longer holds it).
QString bothSidesLine(const QString &item, const QString &here, const QString &there);
// An item the file keeps, with its settings there.
QString inFileLine(const QString &item, const QString &there);
// The items of a type in a question or report: the type's own line before its items.
QString typeHeading(int t, const QString &name);
// Writing ours over the items changed on both sides, each told with both settings (lines).
QString confirmOverBothSides(const QString &place, const QStringList &lines);
// Putting back the write of path at time over items changed again since it; its result, and
// the lines the write added that stay in the file.
QString confirmPutBackOverChanged(const QString &path, const QDateTime &time,
                                  const QStringList &lines);
QString putBackDone(const QString &path, const QDateTime &time);
QString putBackKeptInFile(const QStringList &lines);
// After a write: the items absent here that the file still holds stay in it, unwritten here.
QString keptInFileAfterWrite(const QStringList &itemNames);
// A colour file this user cannot write: the title's mark, the note after its load, the question
// of 上書き on it.
QString readOnlyMark();
QString readOnlyOpened(const QString &path);
QString confirmSaveAsReadOnly(const QString &path);
// Unwritten edits before a command would drop them: 保存 / 破棄 / キャンセル, then what the
// command does (thenClose …); before the dialog of another colour file or a theme.
QString confirmSaveUnwritten(const QString &then);
QString thenOpenColorFile();
QString thenLoadAnyTheme();
// A name kept whole on one line however the question wraps ("C/C++").
QString unbroken(const QString &name);
// Items whose text stands at less than 3:1 against their background: one item's note with its
// ratio (its tooltip and description), the mark at its label's end, a line of a list of them,
// and 統一 that leaves some so.
QString lowContrast(double ratio);
QString contrastMark(double ratio);
QString lowContrastLine(const QString &item, double ratio);
QString unifyLeavesLowContrast(const QStringList &lines);
// A theme's items that came out under 3:1 (LoadedColors::lowContrast); "" for none.
QString lowContrastNotes(const QList<VsCodeColors::LowContrast> &notes);
// The context menu's list of the last files used, and what it says while there are none.
QString recentFilesCommand();
QString noRecentFiles();

} // namespace UserText

} // namespace pigmara
