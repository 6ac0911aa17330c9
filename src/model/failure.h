#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <exception>

namespace pigmara
{

// Why something could not be done, as data; the window words it for the user. Each code says
// which of the fields it fills.
struct FailureReason {
    enum class Code {
        Unknown,
        System,         // a system call failed: errorNumber, and qtText when Qt made the call
        NoFileNamed,    // an empty path
        FileNotFound,   // the file is not there (its folder is)
        FolderNotFound, // the file's folder is not there
        NotRegularFile, // a device, a pipe or the like
        TooLarge,       // over limit bytes
        BigEndianUtf16,
        Utf16WithoutMark,
        BadUtf16,      // a UTF-16 file of an odd number of bytes
        NoCodePage932, // the Qt here cannot convert code page 932
        // A name or value refused by a write: name is the key or section name.
        SectionNameBreak,
        SectionNameRefused,
        KeyNameBreak,
        KeyNameRefused,
        ValueBreak,
        // Text the file's encoding cannot hold: name as above, encoding the encoding's name.
        SectionNameNotEncodable,
        KeyNameNotEncodable,
        ValueNotEncodable,
        OtherWriterBusy, // another writer of ours held the folder's lock all the time waited
        ChangedTooOften, // another program changed the file again at every attempt
        // A write in place (see InPlaceWrite); place is the folder or the kept copy named.
        NoCopyFolder, // nowhere to keep the copy of the old bytes
        CopyNotMade,  // errorNumber; place: the folder
        NotPutBack,   // the write failed (errorNumber) and so did putting the old bytes back
        StoppedWriteNotPutBack, // errorNumber; place: the kept copy
        StoppedWriteChanged,    // the file changed after the stopped write; place: the copy
        // A colour file or type without any of the items: items lists those lacking (their
        // numbers); a type has its number and name.
        ItemsDamaged,
        // A VS Code colour theme.
        NotJson,              // line, jsonError (QJsonParseError::ParseError)
        NotJsonObject,        // the text is JSON but no object
        IncludeNotOpened,     // name: the theme it includes; errorNumber
        IncludeLoops,         // name: the included theme that leads back
        TokenColorsElsewhere, // name: the file its token colours are in
        NoColors,
        // A number or text outside what it may be: number, and limit for a range.
        ItemOutOfRange,      // an item number outside 1 to limit
        TypeOutOfRange,      // a type number outside 0 to limit - 1
        TypeCountOutOfRange, // a count of types outside 1 to limit
        ColorNotHex,         // name: the colour text, with a character that is no hex digit
        ColorTooLong,        // name: the colour text, of more than six digits
        // A write back into a file that has lost what was read (empty, its section gone, or
        // fewer than half of the items read still there), and stayed so while waited for: name
        // the section, number the items read still there, limit the items read.
        LostWhatWasRead,
        // The copy of a file's previous bytes, kept before a write into sakura.ini so that the
        // write can be taken back, could not be made: place the folder of the copies ("" when
        // there is none: neither HOME nor XDG_STATE_HOME is set), errorNumber.
        WriteCopyNotKept,
        // A file without the section SakuraColor: no colour file. name: a line that resembles
        // the section's only in case or blanks, when the file has one.
        NotColorFile,
        // Colour themes read as untrusted input.
        IncludesTooDeep,  // number: the files of the chain with this one, limit: the most
        ThemeTooLarge,    // limit: the bytes a theme and what it includes may hold together
        NotPlist,         // line, name: what the XML reader says (a .tmTheme property list)
        PlistNotATheme,   // the property list holds no "settings" list of dictionaries
        NotYaml,          // line, name: what the YAML reader says (a base16 scheme)
        BaseColorMissing, // name: the base16 colour ("base0D") missing or not six hex digits
        UnknownTheme,     // neither a VS Code theme, a .tmTheme nor a base16 scheme
        // sakura.ini holds no section of exactly the type's name: the editor gives the type its
        // defaults. number: the type, name: its name, limit: the types the editor has built in
        // (one of them keeps its built-in colours, a later one is a copy of type 0).
        TypeSectionMissing,
    };

    Code code = Code::Unknown;
    int errorNumber = 0;
    QString qtText;
    QString name;
    QString place;
    QString encoding;
    QList<int> items;
    qint64 number = 0;
    qint64 limit = 0;
    int line = 0;
    int jsonError = 0;

    static FailureReason of(Code code)
    {
        FailureReason reason;
        reason.code = code;
        return reason;
    }
    static FailureReason system(int errorNumber, const QString &qtText = QString())
    {
        FailureReason reason = of(Code::System);
        reason.errorNumber = errorNumber;
        reason.qtText = qtText;
        return reason;
    }
    static FailureReason named(Code code, const QString &name)
    {
        FailureReason reason = of(code);
        reason.name = name;
        return reason;
    }
    static FailureReason outOfRange(Code code, qint64 number, qint64 limit)
    {
        FailureReason reason = of(code);
        reason.number = number;
        reason.limit = limit;
        return reason;
    }
};

// A failure the program reports to the user, as data: what was not done to which file, the
// reason, and the command it was part of. The window words it (UserText::failure); what() is a
// plain description for logs, not a text for the user.
class Failure : public std::exception
{
public:
    // What was not done to the file (None: no file is involved).
    enum class Step { None, Read, Write };
    // The command the failure ended, the first line of its message.
    enum class Command {
        None,
        OpenColorFile,
        OverwriteColorFile,
        SaveColorFile,
        ListTypes,
        LoadTypeColors,
        WriteSettings, // one type's colours or every type's
        LoadTheme,
    };

    explicit Failure(const FailureReason &reason) : Failure(Step::None, QString(), reason) {}
    Failure(Step step, const QString &path, const FailureReason &reason,
            Command command = Command::None)
        : m_step(step), m_command(command), m_path(path), m_reason(reason)
    {
        m_description = QByteArray(stepName(step)) + ' ' + path.toUtf8() + ": reason " +
                        QByteArray::number(int(reason.code));
        if (reason.errorNumber != 0)
            m_description += " errno " + QByteArray::number(reason.errorNumber);
        if (command != Command::None)
            m_description += " in command " + QByteArray::number(int(command));
    }
    // The same failure as part of command.
    Failure(Command command, const Failure &failure)
        : Failure(failure.m_step, failure.m_path, failure.m_reason, command)
    {
    }

    const char *what() const noexcept override { return m_description.constData(); }
    Step step() const { return m_step; }
    Command command() const { return m_command; }
    const QString &path() const { return m_path; }
    const FailureReason &reason() const { return m_reason; }
    FailureReason::Code code() const { return m_reason.code; }

private:
    static const char *stepName(Step step)
    {
        switch (step) {
        case Step::Read:
            return "read";
        case Step::Write:
            return "write";
        case Step::None:
            break;
        }
        return "-";
    }

    Step m_step;
    Command m_command;
    QString m_path;
    FailureReason m_reason;
    QByteArray m_description;
};

// An item or type number, or a count, outside what it may be.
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

} // namespace pigmara
