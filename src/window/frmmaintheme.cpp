// テーマを読み込む: the colours of a colour theme of another editor (VS Code, TextMate or Sublime
// Text, base16), as colours no file holds yet. 上書き then asks for a name, and closing or loading
// other colours asks first.
#include "window/frmmain.h"

#include "window/usertext.h"

namespace pigmara
{

void frmMain::loadTheme()
{
    // Asked before the dialog: the theme chosen there is then loaded at once.
    if (!settleUnwritten(UserText::thenLoadAnyTheme()))
        return;
    if (const std::optional<QString> path = chooseFile(FileChoices::Kind::Theme))
        loadThemeAt(*path, true);
}

void frmMain::loadThemeAt(const QString &path, bool asked)
{
    LoadedColors loaded;
    // A theme that cannot be used changes nothing.
    if (!attempt([&] { loaded = ColorSession::readVsCodeTheme(path); }))
        return;
    if (!asked && !settleUnwritten(UserText::thenLoadTheme(loaded.source.name())))
        return;
    takeLoaded(loaded);
    // The items the conversion made hard to read, told as a colour file's reading notes are.
    tellLoadNotes(UserText::lowContrastNotes(loaded.lowContrast), loaded);
}

} // namespace pigmara
