#include "theme/vscodescopes.h"

#include <QStringList>

#include <tuple>

namespace pigmara
{

namespace VsCodeScopes
{
namespace
{

using VsCodeTheme::TokenRule;

// Whether selector names scope: the same dot-separated parts, or its first parts.
bool names(const QString &selector, const QString &scope)
{
    return scope == selector || (scope.startsWith(selector) && scope.at(selector.size()) == u'.');
}

// Whether the parent selectors enclose the token, nearest last in both lists: each parent, from
// the nearest outwards, names one of the enclosing scopes, in the same order.
bool encloses(const QStringList &parents, const QStringList &enclosing)
{
    qsizetype at = enclosing.size() - 1;
    for (qsizetype p = parents.size() - 1; p >= 0; --p) {
        while (at >= 0 && !names(parents[p], enclosing[at]))
            --at;
        if (at < 0)
            return false;
        --at;
    }
    return true;
}

// How strongly a rule applies: parts named, parents, rule index.
using Rank = std::tuple<qsizetype, qsizetype, qsizetype>;

} // namespace

Matcher::Matcher(const QList<TokenRule> &rules)
{
    m_rules.reserve(rules.size());
    for (const TokenRule &rule : rules) {
        Rule taken{{}, &rule};
        for (const QString &text : rule.selectors) {
            // "a b - c - d": the selector "a b", not for scopes "c" or "d" name.
            const QStringList pieces = text.split(QLatin1String(" - "));
            QStringList parts = pieces.first().split(u' ', Qt::SkipEmptyParts);
            if (parts.isEmpty())
                continue;
            Selector selector;
            selector.leaf = parts.takeLast();
            selector.parents = parts;
            selector.leafParts = selector.leaf.count(u'.') + 1;
            for (qsizetype i = 1; i < pieces.size(); ++i) {
                const QString excluded = pieces[i].trimmed();
                if (!excluded.isEmpty())
                    selector.excluded.append(excluded.split(u' ').last());
            }
            taken.selectors.append(selector);
        }
        if (!taken.selectors.isEmpty())
            m_rules.append(taken);
    }
}

// The fields the rules decide for the last scope of path, each from the strongest rule that
// sets it.
TokenStyle Matcher::decided(const QStringList &path) const
{
    TokenStyle style;
    Rank foreground{}, background{}, fontStyle{};
    const QString &scope = path.last();
    const QStringList enclosing = path.mid(0, path.size() - 1);
    for (qsizetype i = 0; i < m_rules.size(); ++i) {
        std::optional<Rank> rank;
        for (const Selector &selector : m_rules[i].selectors) {
            if (!names(selector.leaf, scope) || !encloses(selector.parents, enclosing))
                continue;
            bool excluded = false;
            for (const QString &e : selector.excluded)
                excluded = excluded || names(e, scope);
            if (excluded)
                continue;
            const Rank r{selector.leafParts, selector.parents.size(), i};
            if (!rank || r > *rank)
                rank = r;
        }
        if (!rank)
            continue;
        const TokenRule &rule = *m_rules[i].rule;
        if (rule.foreground && (!style.foreground || *rank > foreground)) {
            style.foreground = rule.foreground;
            foreground = *rank;
        }
        if (rule.background && (!style.background || *rank > background)) {
            style.background = rule.background;
            background = *rank;
        }
        if (rule.fontStyle && (!style.fontStyle || *rank > fontStyle)) {
            style.fontStyle = rule.fontStyle;
            fontStyle = *rank;
        }
    }
    return style;
}

const TokenStyle &Matcher::style(const QString &scope) const
{
    const auto known = m_styles.constFind(scope);
    if (known != m_styles.cend())
        return *known;
    const QStringList path{QStringLiteral("source"), scope};
    TokenStyle style;
    for (qsizetype depth = 1; depth <= path.size(); ++depth) {
        const TokenStyle own = decided(path.mid(0, depth));
        if (own.foreground)
            style.foreground = own.foreground;
        if (own.background)
            style.background = own.background;
        if (own.fontStyle)
            style.fontStyle = own.fontStyle;
    }
    return *m_styles.insert(scope, style);
}

TokenStyle style(const QList<TokenRule> &rules, const QString &scope)
{
    return Matcher(rules).style(scope);
}

} // namespace VsCodeScopes

} // namespace pigmara
