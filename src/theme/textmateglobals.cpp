/*
 * Translates one settings name at a time by walking a fixed table of name pairs from the top until
 * one matches. The .tmTheme reader calls it for the keys of a scope-less entry and passes over
 * those that come back empty. Nothing is kept between calls.
 */
#include "theme/textmateglobals.h"

namespace pigmara
{

namespace TextMateGlobals
{
namespace
{

struct Global {
    const char *key;
    const char *colorKey;
};

// The keys the VS Code editor maps from an older theme, then those Sublime Text added.
const Global Globals[] = {
    {"background", "editor.background"},
    {"foreground", "editor.foreground"},
    {"selection", "editor.selectionBackground"},
    {"selectionForeground", "editor.selectionForeground"},
    {"inactiveSelection", "editor.inactiveSelectionBackground"},
    {"selectionHighlightColor", "editor.selectionHighlightBackground"},
    {"findMatchHighlight", "editor.findMatchHighlightBackground"},
    {"currentFindMatchHighlight", "editor.findMatchBackground"},
    {"wordHighlight", "editor.wordHighlightBackground"},
    {"wordHighlightStrong", "editor.wordHighlightStrongBackground"},
    {"lineHighlight", "editor.lineHighlightBackground"},
    {"caret", "editorCursor.foreground"},
    {"invisibles", "editorWhitespace.foreground"},
    {"guide", "editorIndentGuide.background"},
    {"activeGuide", "editorIndentGuide.activeBackground"},
    {"findHighlight", "editor.findMatchBackground"},
    {"findHighlightForeground", "editor.findMatchForeground"},
    {"highlight", "editor.findMatchHighlightBackground"},
    {"gutter", "editorGutter.background"},
    {"gutterForeground", "editorLineNumber.foreground"},
    {"gutterForegroundHighlight", "editorLineNumber.activeForeground"},
    {"bracketsForeground", "editorBracketMatch.foreground"},
    {"lineHighlightBorder", "editor.lineHighlightBorder"},
};

} // namespace

// The comparison is exact and case-sensitive: "caret" gives "editorCursor.foreground", "Caret"
// gives an empty string.
QString colorKeyOf(const QString &key)
{
    // Several names may lead to one colour key: "findHighlight" and "currentFindMatchHighlight"
    // both give "editor.findMatchBackground". Which of them counts is settled by the caller, not
    // here.
    for (const Global &g : Globals)
        if (key == QLatin1String(g.key))
            return QLatin1String(g.colorKey);
    return {};
}

} // namespace TextMateGlobals

} // namespace pigmara
