#pragma once

#include <QByteArray>
#include <QString>

#include <exception>

// A failure the program reports to the user: its message is a Japanese sentence fit for a
// message box. what() gives the same text in UTF-8.
class Failure : public std::exception
{
public:
    explicit Failure(const QString &message) : m_message(message), m_utf8(message.toUtf8()) {}
    const char *what() const noexcept override { return m_utf8.constData(); }
    const QString &message() const { return m_message; }

private:
    QString m_message;
    QByteArray m_utf8;
};

// An item number outside 1 to 35.
class RangeError : public Failure
{
public:
    using Failure::Failure;
};

// A text that should be a number and is not (a colour text with a non-hexadecimal character).
class TypeError : public Failure
{
public:
    using Failure::Failure;
};
