#pragma once

#include "theme/vscodetheme.h"

#include <QList>
#include <QString>

#include <optional>

// How the VS Code editor gives a token its style from a theme's token rules: a rule applies when
// one of its selectors names the token's scope or a scope above it in dot-separated parts
// ("string" names "string.quoted.double"), and the parent scopes before it in the selector
// ("source.ruby comment") enclose the token. Among the rules that apply, the one whose selector
// names more parts of the scope wins, then the one with more parent scopes, then the later one;
// each of foreground, background and font style is decided on its own, and what no rule decides
// is inherited from the enclosing scope.
namespace VsCodeScopes
{

struct TokenStyle {
    std::optional<VsCodeTheme::Rgba> foreground;
    std::optional<VsCodeTheme::Rgba> background;
    std::optional<QString> fontStyle;
};

// The style of a token of scope in a file of source code (whose own scope is "source"); what the
// rules leave undecided is nullopt, the editor's own colours there.
TokenStyle style(const QList<VsCodeTheme::TokenRule> &rules, const QString &scope);

} // namespace VsCodeScopes
