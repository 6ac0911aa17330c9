#include "theme/vscodescopes.h"

#include <QStringList>

#include <tuple>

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

// How strongly a rule applies to the last scope of path; nullopt when it does not.
using Rank = std::tuple<qsizetype, qsizetype, qsizetype>; // parts named, parents, rule index

std::optional<Rank> rankOf(const TokenRule &rule, qsizetype index, const QStringList &path)
{
    std::optional<Rank> best;
    const QStringList enclosing = path.mid(0, path.size() - 1);
    for (const QString &selector : rule.selectors) {
        QStringList parts = selector.split(u' ', Qt::SkipEmptyParts);
        const QString leaf = parts.takeLast();
        if (!names(leaf, path.last()) || !encloses(parts, enclosing))
            continue;
        const Rank rank{leaf.count(u'.') + 1, parts.size(), index};
        if (!best || rank > *best)
            best = rank;
    }
    return best;
}

// The fields the rules decide for the last scope of path, each from the strongest rule that
// sets it.
TokenStyle decided(const QList<TokenRule> &rules, const QStringList &path)
{
    TokenStyle style;
    Rank foreground{}, background{}, fontStyle{};
    for (qsizetype i = 0; i < rules.size(); ++i) {
        const TokenRule &rule = rules[i];
        const std::optional<Rank> rank = rankOf(rule, i, path);
        if (!rank)
            continue;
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

} // namespace

TokenStyle style(const QList<TokenRule> &rules, const QString &scope)
{
    const QStringList path{QStringLiteral("source"), scope};
    TokenStyle style;
    for (qsizetype depth = 1; depth <= path.size(); ++depth) {
        const TokenStyle own = decided(rules, path.mid(0, depth));
        if (own.foreground)
            style.foreground = own.foreground;
        if (own.background)
            style.background = own.background;
        if (own.fontStyle)
            style.fontStyle = own.fontStyle;
    }
    return style;
}

} // namespace VsCodeScopes
