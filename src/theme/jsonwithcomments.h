#pragma once

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonParseError>
#include <QString>

#include <variant>

namespace pigmara
{

// JSON as the VS Code editor accepts it in its settings and theme files: "//" line comments,
// "/* */" block comments and a comma before a closing "}" or "]", all outside strings; a UTF-8
// byte-order mark at the start is skipped. Everything else is strict JSON.
namespace JsonWithComments
{

// Where the text stops being JSON: a line number from 1 and what is wrong there.
struct ParseError {
    int line = 0;
    QJsonParseError::ParseError error = QJsonParseError::NoError;
};

std::variant<QJsonDocument, ParseError> parse(const QByteArray &text);

// The text with every comment and every trailing comma replaced by spaces (line breaks inside a
// block comment kept), so that offsets and line numbers stay those of the original. An
// unterminated block comment or string is left as it is for the JSON reader to refuse.
QByteArray strict(const QByteArray &text);

} // namespace JsonWithComments

} // namespace pigmara
