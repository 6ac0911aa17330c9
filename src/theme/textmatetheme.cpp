/*
 * Turns the bytes of a property list into a theme in two passes. The text is first put in an order
 * the XML reader accepts, then read into a tree of values, and only that tree is searched for
 * colours and rules. Broken XML stops the first pass with an exception carrying the line; in the
 * second, an entry of the wrong shape is passed over, and only a missing settings list or a total
 * lack of colours is an error.
 */
#include "theme/textmatetheme.h"

#include "theme/textmateglobals.h"
#include "theme/themeerror.h"

#include <QXmlStreamReader>

#include <memory>

namespace pigmara
{

namespace TextMateTheme
{
namespace
{

using Code = FailureReason::Code;

// A value of the property list; only strings, dictionaries and arrays matter to a theme.
struct Value {
    enum class Type { Other, String, Dict, Array } type = Type::Other;
    QString string;
    QList<std::pair<QString, Value>> dict; // in the file's order
    QList<Value> array;

    // The first of duplicate keys wins. The pointer leads into this value's own list, so it holds
    // only while the value lives unchanged; a value that is no dictionary has an empty list and
    // gives null.
    const Value *find(QLatin1StringView key) const
    {
        for (const auto &[k, v] : dict)
            if (k == key)
                return &v;
        return nullptr;
    }
    QString text(QLatin1StringView key) const
    {
        const Value *v = find(key);
        return v && v->type == Type::String ? v->string : QString();
    }
};

// Deeper than any theme nests (plist, dict, settings, dict, settings): a deeper file is
// refused, not followed one call per level.
constexpr int MaxDepth = 16;

class Reader
{
public:
    Reader(const QString &path, const QByteArray &bytes) : m_path(path), m_xml(bytes) {}

    // Returns the first element inside plist and stops there, so what follows that element is not
    // read or checked.
    Value plist()
    {
        while (m_xml.readNextStartElement()) {
            if (m_xml.name() == u"plist") {
                while (m_xml.readNextStartElement())
                    return value(1);
            }
            m_xml.skipCurrentElement();
        }
        check();
        return {};
    }

private:
    // The element the reader stands at, read whole.
    Value value(int depth)
    {
        // The root value is at depth 1, so depth 16 is still read and 17 is refused. Raising the
        // error on the XML reader lets the check below throw it with the current line.
        if (depth > MaxDepth)
            m_xml.raiseError(QStringLiteral("nested deeper than %1 levels").arg(MaxDepth));
        check();
        Value v;
        const QStringView name = m_xml.name();
        if (name == u"string") {
            v.type = Value::Type::String;
            v.string = m_xml.readElementText();
        } else if (name == u"dict") {
            v.type = Value::Type::Dict;
            QString key;
            while (m_xml.readNextStartElement()) {
                if (m_xml.name() == u"key") {
                    key = m_xml.readElementText();
                } else {
                    v.dict.append({key, value(depth + 1)});
                    // Cleared so that a value without a key of its own is not stored under the
                    // previous one.
                    key.clear();
                }
            }
        } else if (name == u"array") {
            v.type = Value::Type::Array;
            while (m_xml.readNextStartElement())
                v.array.append(value(depth + 1));
        } else {
            m_xml.skipCurrentElement();
        }
        // The loops above end in the same way at a closing tag and at an XML error; only this
        // check tells them apart and keeps a half-read value from being returned.
        check();
        return v;
    }

    void check()
    {
        if (!m_xml.hasError())
            return;
        FailureReason reason = FailureReason::named(Code::NotPlist, m_xml.errorString());
        reason.line = int(m_xml.lineNumber());
        throw ThemeError(ThemeError::Kind::NotTheme, m_path, reason);
    }

    // A reference: the path must outlive the reader.
    const QString &m_path;
    QXmlStreamReader m_xml;
};

// Comments before the XML declaration (some themes start with their licence) would make the
// file no XML: the declaration is moved before them, the comments blanked with their line breaks
// kept, so that the lines keep their numbers.
QByteArray declarationFirst(const QByteArray &bytes)
{
    const qsizetype start = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    const qsizetype declaration = bytes.indexOf("<?xml", start);
    const qsizetype declarationEnd = declaration < 0 ? -1 : bytes.indexOf("?>", declaration);
    // Nothing to move when the declaration is absent, unfinished or already first. When it is
    // moved, a byte-order mark is left out of the result.
    if (declaration <= start || declarationEnd < 0)
        return bytes;
    QByteArray before = bytes.mid(start, declaration - start);
    for (qsizetype at = 0; at < before.size();) {
        const char c = before[at];
        if (c == ' ' || c == '\t' || c == '\r' || c == '\n') {
            ++at;
            continue;
        }
        // The search for the end starts after the four bytes of "<!--", so that its own dashes are
        // not taken for part of "-->".
        const qsizetype end = QByteArrayView(before).sliced(at).startsWith("<!--")
                                  ? before.indexOf("-->", at + 4)
                                  : -1;
        if (end < 0)
            return bytes; // not only comments: left for the XML reader to refuse
        for (qsizetype i = at; i < end + 3; ++i)
            if (before[i] != '\n' && before[i] != '\r')
                before[i] = ' ';
        at = end + 3;
    }
    return bytes.mid(declaration, declarationEnd + 2 - declaration) + before +
           bytes.mid(declarationEnd + 2);
}

// "comment, source.js  string," gives "comment" and "source.js string": runs of blanks inside a
// selector become one space, and empty pieces are dropped.
QStringList selectorsOf(const QString &scope)
{
    QStringList selectors;
    for (const QString &piece : scope.split(u','))
        if (const QString selector = piece.simplified(); !selector.isEmpty())
            selectors.append(selector);
    return selectors;
}

} // namespace

VsCodeTheme::Theme read(const QString &path, const QByteArray &bytes)
{
    const Value root = Reader(path, declarationFirst(bytes)).plist();
    const Value *settings = root.find(QLatin1StringView("settings"));
    if (root.type != Value::Type::Dict || !settings || settings->type != Value::Type::Array)
        throw ThemeError(ThemeError::Kind::NotTheme, path,
                         FailureReason::of(Code::PlistNotATheme));
    VsCodeTheme::Theme theme;
    theme.path = path;
    theme.files = {path};
    theme.name = root.text(QLatin1StringView("name"));
    for (const Value &entry : settings->array) {
        const Value *style = entry.find(QLatin1StringView("settings"));
        if (entry.type != Value::Type::Dict || !style || style->type != Value::Type::Dict)
            continue;
        if (!entry.find(QLatin1StringView("scope"))) {
            // The editor colours; an earlier entry wins.
            for (const auto &[key, value] : style->dict) {
                const QString colorKey = TextMateGlobals::colorKeyOf(key);
                // This also settles two names for one colour key: the first with a readable colour
                // wins. One that cannot be parsed is not inserted, so a later one can still fill
                // the place.
                if (colorKey.isEmpty() || theme.colors.contains(colorKey))
                    continue;
                if (const auto color = VsCodeTheme::parseColor(value.string.trimmed()))
                    theme.colors.insert(colorKey, *color);
            }
            continue;
        }
        VsCodeTheme::TokenRule rule;
        rule.selectors = selectorsOf(entry.text(QLatin1StringView("scope")));
        rule.foreground =
            VsCodeTheme::parseColor(style->text(QLatin1StringView("foreground")).trimmed());
        rule.background =
            VsCodeTheme::parseColor(style->text(QLatin1StringView("background")).trimmed());
        // Not read through text(), which gives an empty string for a missing key too: an empty
        // fontStyle is stored in the rule, a missing one leaves it unset.
        if (const Value *font = style->find(QLatin1StringView("fontStyle"));
            font && font->type == Value::Type::String)
            rule.fontStyle = font->string;
        theme.rules.append(rule);
    }
    // A rule counts only with both a selector and a colour; one that sets just a font style does
    // not make the file a usable theme.
    bool colored = !theme.colors.isEmpty();
    for (const VsCodeTheme::TokenRule &rule : std::as_const(theme.rules))
        colored = colored || (!rule.selectors.isEmpty() && (rule.foreground || rule.background));
    if (!colored)
        throw ThemeError(ThemeError::Kind::NoColors, path, FailureReason::of(Code::NoColors));
    return theme;
}

} // namespace TextMateTheme

} // namespace pigmara
