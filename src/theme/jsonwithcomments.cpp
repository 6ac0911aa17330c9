#include "theme/jsonwithcomments.h"

#include <QJsonParseError>

namespace pigmara
{

namespace JsonWithComments
{
namespace
{

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

void blank(QByteArray &text, qsizetype from, qsizetype to)
{
    for (qsizetype i = from; i < to; ++i)
        if (text[i] != '\n' && text[i] != '\r')
            text[i] = ' ';
}

} // namespace

QByteArray strict(const QByteArray &source)
{
    QByteArray text = source;
    const qsizetype size = text.size();
    qsizetype pendingComma = -1; // a comma that is trailing if "}" or "]" comes next
    char lastSignificant = 0;
    qsizetype i = 0;
    while (i < size) {
        const char c = text[i];
        if (c == '"') {
            // Copied as it is; a backslash hides the next byte, so "\"" does not end it. The
            // JSON reader refuses a string that is not closed.
            qsizetype j = i + 1;
            while (j < size && text[j] != '"')
                j += text[j] == '\\' ? 2 : 1;
            i = std::min(j + 1, size);
            pendingComma = -1;
            lastSignificant = '"';
            continue;
        }
        if (c == '/' && i + 1 < size && text[i + 1] == '/') {
            qsizetype end = text.indexOf('\n', i);
            if (end < 0)
                end = size;
            blank(text, i, end);
            i = end;
            continue;
        }
        if (c == '/' && i + 1 < size && text[i + 1] == '*') {
            const qsizetype end = text.indexOf("*/", i + 2);
            if (end < 0)
                break; // left for the JSON reader to refuse
            blank(text, i, end + 2);
            i = end + 2;
            continue;
        }
        if (!isSpace(c)) {
            if ((c == '}' || c == ']') && pendingComma >= 0)
                text[pendingComma] = ' ';
            pendingComma = -1;
            // A comma after a value may be trailing; one after "[", "{" or another comma is an
            // error the JSON reader reports.
            if (c == ',' && lastSignificant != '[' && lastSignificant != '{' &&
                lastSignificant != ',' && lastSignificant != 0)
                pendingComma = i;
            lastSignificant = c;
        }
        ++i;
    }
    return text;
}

std::variant<QJsonDocument, ParseError> parse(const QByteArray &source)
{
    QByteArray text = strict(source);
    if (text.startsWith("\xEF\xBB\xBF"))
        text.replace(0, 3, "   ");
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    if (error.error != QJsonParseError::NoError) {
        const qsizetype at = std::clamp<qsizetype>(error.offset, 0, text.size());
        return ParseError{int(text.left(at).count('\n')) + 1, error.error};
    }
    return document;
}

} // namespace JsonWithComments

} // namespace pigmara
