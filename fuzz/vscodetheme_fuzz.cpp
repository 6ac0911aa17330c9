// Arbitrary bytes as a colour theme of any kind (VS Code, .tmTheme, base16): taking out comments
// and trailing commas changes nothing but those bytes, and a theme either becomes all 57 items
// in sound colour texts or is refused with the program's message.

#include "filebytes.h"
#include "fuzzcheck.h"

#include "model/colortext.h"
#include "theme/jsonwithcomments.h"
#include "theme/themeerror.h"
#include "theme/themes.h"

#include <QFileInfo>
#include <QJsonParseError>
#include <QTemporaryDir>

using namespace pigmara;

namespace
{

using Fuzz::check;

const QString &scratchPath()
{
    static const QString shm = QStringLiteral("/dev/shm");
    static QTemporaryDir dir(QFileInfo(shm).isWritable() ? shm + QStringLiteral("/pigmara-XXXXXX")
                                                         : QString());
    static const QString path = dir.filePath(QStringLiteral("theme.json"));
    return path;
}

bool isColorText(const QString &text)
{
    if (text.size() != 6)
        return false;
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f')))
            return false;
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 65536)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));

    // Only comment and trailing-comma bytes become spaces; line breaks stay where they were.
    const QByteArray strict = JsonWithComments::strict(bytes);
    check(strict.size() == bytes.size(), "strict changed the length");
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (strict[i] != bytes[i])
            check(strict[i] == ' ' && bytes[i] != '\n' && bytes[i] != '\r',
                  "strict changed a byte into something else than a space");
    // Strict JSON has nothing to take out, and reads the same.
    QJsonParseError error;
    const QJsonDocument plain = QJsonDocument::fromJson(bytes, &error);
    if (error.error == QJsonParseError::NoError) {
        check(strict == bytes, "strict changed strict JSON");
        const auto parsed = JsonWithComments::parse(bytes);
        check(std::holds_alternative<QJsonDocument>(parsed) &&
                  std::get<QJsonDocument>(parsed) == plain,
              "strict JSON read differently");
    }

    check(FileBytes::write(scratchPath(), bytes), "cannot write the scratch file");
    try {
        const VsCodeColors::Scheme scheme = Themes::fromFile(scratchPath());
        check(scheme.items.size() == 57, "a scheme without all 57 items");
        for (const auto &[code, rec] : scheme.items) {
            check(isColorText(rec.FontColor) && isColorText(rec.BackColor),
                  "a colour that is not six lower-case hex digits", code);
            for (const QString *flag : {&rec.Disp, &rec.Hutoji, &rec.Kasen})
                check(*flag == u"0" || *flag == u"1", "a flag that is not 0 or 1", code);
        }
    } catch (const ThemeError &e) {
        check(e.code() != FailureReason::Code::Unknown && e.path() == scratchPath(),
              "a refusal without a reason or naming another file", QString::fromUtf8(e.what()));
    }
    return 0;
}
