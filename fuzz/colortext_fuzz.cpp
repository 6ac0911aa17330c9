// Arbitrary text through the value and colour conversions: they fail only as documented and
// give back what they were given.

#include "fuzzcheck.h"

#include "model/colortext.h"
#include "model/editorvalue.h"
#include "model/failure.h"

#include <QStringList>

using namespace pigmara;

namespace
{

using Fuzz::check;

bool isHex(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

void fuzzOne(const QString &text)
{
    // A value string: five pieces or more fill a record, and the record joins back to the
    // first five pieces.
    const auto rec = ColorText::splitValue(text);
    const QStringList pieces = text.split(u',');
    check(bool(rec) == (!text.isEmpty() && pieces.size() >= 5), "splitValue accepted wrongly",
          text);
    if (rec) {
        check(ColorText::joinValue(*rec) == pieces.mid(0, 5).join(u','),
              "joinValue(splitValue) lost a piece", text);
        check(ColorText::splitValue(ColorText::joinValue(*rec)) == rec,
              "splitValue(joinValue) changed the record", text);
    }

    // A colour text: only TypeError, and only for a non-hex character or more than six digits.
    bool allHex = true;
    for (QChar c : text)
        allHex = allHex && isHex(c);
    try {
        const quint32 value = ColorText::colorValue(text);
        check(allHex && text.size() <= 6, "colorValue accepted a bad colour", text);
        check(value <= 0xFFFFFF, "colorValue gave more than 24 bits", text);
        check(ColorText::colorText(value) == text.toLower().rightJustified(6, u'0'),
              "colorText(colorValue) is not the same colour", text);
    } catch (const TypeError &e) {
        check(!allHex || text.size() > 6, "colorValue refused a good colour", text);
        check(e.reason().name == text, "colorValue's error names another text", text);
    }

    // The colour dialog's parts never fail and stay within a byte each.
    const ColorText::DialogParts parts = ColorText::dialogParts(text);
    for (int part : {parts.blue, parts.green, parts.red})
        check(part >= 0 && part <= 255, "dialogParts left 0..255", text);
    const quint32 combined = ColorText::combine(parts);
    check(combined <= 0xFFFFFF, "combine gave more than 24 bits", text);

    // colorText: always six lower-case hexadecimal digits, the last six of the value.
    quint32 raw = 0;
    for (QChar c : text)
        raw = raw * 31 + c.unicode();
    for (quint32 value : {raw, combined}) {
        const QString out = ColorText::colorText(value);
        bool lowerHex = out.size() == 6;
        for (QChar c : out)
            lowerHex = lowerHex && ((c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f'));
        check(lowerHex, "colorText is not six lower-case hex digits", out);
        check(ColorText::colorValue(out) == (value & 0xFFFFFF), "colorText lost the colour", out);
    }

    // Every text is a value to the editor: read into its own form, which it reads back alike
    // from the text it writes.
    const EditorValue::Reading reading = EditorValue::read(text);
    check(EditorValue::editorForm(reading.rec) == reading.rec,
          "read gave a record not in the editor's form", text);
    check(EditorValue::read(EditorValue::text(reading.rec)).rec == reading.rec &&
              EditorValue::read(EditorValue::text(reading.rec)).readAsWritten(),
          "the editor's form of a reading reads otherwise", text);
    check(reading.fieldsRead >= 0 && reading.fieldsRead <= EditorValue::FieldCount,
          "read counted fields wrongly", text);
    check(reading.unreadable.isEmpty() || reading.fieldsRead < EditorValue::FieldCount,
          "read stopped and read every field", text);
    const ColorRec form = EditorValue::editorForm(ColorRec{text, text, text, text, text});
    check(EditorValue::editorForm(form) == form, "editorForm is not settled", text);
    check((form.Disp == QStringLiteral("1")) == EditorValue::isOn(text),
          "editorForm and isOn disagree", text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size > 4096)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Both as UTF-8 and as raw 16-bit units, so unpaired surrogates and NULs get in too.
    fuzzOne(QString::fromUtf8(bytes));
    fuzzOne(QString(reinterpret_cast<const QChar *>(bytes.constData()), bytes.size() / 2));
    return 0;
}
