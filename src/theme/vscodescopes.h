#pragma once

#include "theme/vscodetheme.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace pigmara
{

// How the VS Code editor gives a token its style from a theme's token rules: a rule applies when
// one of its selectors names the token's scope or a scope above it in dot-separated parts
// ("string" names "string.quoted.double"), and the parent scopes before it in the selector
// ("source.ruby comment") enclose the token. Among the rules that apply, the one whose selector
// names more parts of the scope wins, then the one with more parent scopes, then the later one;
// each of foreground, background and font style is decided on its own, and what no rule decides
// is inherited from the enclosing scope. A selector of a TextMate theme may end in exclusions
// ("string - string.quoted"): it does not apply to a scope one of them names.
namespace VsCodeScopes
{

struct TokenStyle {
    std::optional<VsCodeTheme::Rgba> foreground;
    std::optional<VsCodeTheme::Rgba> background;
    std::optional<QString> fontStyle;
};

// The rules with each selector taken apart once, so that every scope asked for is matched
// without splitting a string per rule; each scope's style is worked out once.
class Matcher
{
public:
    explicit Matcher(const QList<VsCodeTheme::TokenRule> &rules);
    // The style of a token of scope in a file of source code (whose own scope is "source");
    // what the rules leave undecided is nullopt, the editor's own colours there.
    const TokenStyle &style(const QString &scope) const;

private:
    struct Selector {
        QString leaf;
        QStringList parents;  // outermost first
        QStringList excluded; // scopes the selector does not apply to
        qsizetype leafParts = 0;
    };
    struct Rule {
        QList<Selector> selectors;
        const VsCodeTheme::TokenRule *rule = nullptr;
    };
    TokenStyle decided(const QStringList &path) const;

    QList<Rule> m_rules;
    mutable QHash<QString, TokenStyle> m_styles;
};

// The same for one scope, with a matcher made for it.
TokenStyle style(const QList<VsCodeTheme::TokenRule> &rules, const QString &scope);

} // namespace VsCodeScopes

} // namespace pigmara
