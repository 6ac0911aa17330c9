// The colour files and sakura.ini files that the editor's users published, where they lie
// beside the checkout: each opens, an unedited overwrite keeps every byte, one edited item
// changes one line, and a direct write changes only the colour lines of its type.
#include "editor/colorfile.h"
#include "editor/typesettings.h"
#include "model/editorvalue.h"
#include "testfiles.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace pigmara;

using namespace TestFiles;

namespace
{

const QString Corpus = QStringLiteral(PIGMARA_CORPUS);

// A macro rather than a function, because GTEST_SKIP returns from the function it stands in:
// inside a helper it would end only the helper and the test would go on.
#define SKIP_WITHOUT_CORPUS()                                                                     \
    do {                                                                                          \
        if (!QDir(Corpus).exists())                                                               \
            GTEST_SKIP() << "the published files are not at " PIGMARA_CORPUS;                     \
    } while (false)

// Full paths in name order, without subfolders. A missing folder gives an empty list, so the
// callers assert that it is not empty; otherwise their loops would pass without checking a file.
QStringList filesIn(const char *folder, const char *pattern)
{
    const QDir dir(Corpus + u'/' + QLatin1String(folder));
    QStringList paths;
    for (const QString &name : dir.entryList({QLatin1String(pattern)}, QDir::Files, QDir::Name))
        paths << dir.filePath(name);
    return paths;
}

// Strips the whole run of CR and LF at the end, so that lines of CRLF and LF files compare alike.
QByteArray withoutLineEnd(QByteArray line)
{
    while (line.endsWith('\n') || line.endsWith('\r'))
        line.chop(1);
    return line;
}

// The lines of bytes split into the part before the section header, the section's lines and
// the part from the next header on.
struct Split {
    QList<QByteArray> before, section, after;
};
// The part moves on before the line is appended, so the header itself is the first line of the
// section and the next header the first of the part after. It never moves back: a second section
// of the same name stays in the last part. Without the header, every line lands in the first part.
Split splitAt(const QByteArray &bytes, const QByteArray &header)
{
    Split split;
    int part = 0;
    for (const QByteArray &line : lines(bytes)) {
        const QByteArray text = withoutLineEnd(line);
        if (part == 0 && text == header)
            part = 1;
        else if (part == 1 && text.startsWith('['))
            part = 2;
        (part == 0 ? split.before : part == 1 ? split.section : split.after).append(line);
    }
    return split;
}

QList<QByteArray> withoutColourLines(const QList<QByteArray> &section)
{
    QList<QByteArray> rest;
    for (const QByteArray &line : section)
        if (!line.startsWith("C["))
            rest << line;
    return rest;
}

} // namespace

TEST(Corpus, EachColourFileOpensKeepsItsBytesUneditedAndAnEditChangesOneLine)
{
    SKIP_WITHOUT_CORPUS();
    const QStringList files = filesIn("col", "*.col");
    ASSERT_FALSE(files.isEmpty());
    for (const QString &source : files) {
        SCOPED_TRACE(source.toStdString());
        QTemporaryDir dir;
        const QString file = copyInto(dir.path(), source);
        const QByteArray before = readBytes(file);
        ColorTable table;
        ASSERT_NO_THROW(table = ColorFile::load(file));
        ColorFile::overwrite(file, table);
        EXPECT_EQ(readBytes(file), before);

        int n = 1;
        while (!table.isPresent(n))
            ++n;
        ColorRec &r = table(n);
        r.Hutoji = EditorValue::isOn(r.Hutoji) ? QStringLiteral("0") : QStringLiteral("1");
        ColorFile::overwrite(file, table);
        const QList<QByteArray> old = lines(before);
        const QList<QByteArray> now = lines(readBytes(file));
        ASSERT_EQ(now.size(), old.size());
        QList<qsizetype> changed;
        for (qsizetype i = 0; i < old.size(); ++i)
            if (now[i] != old[i])
                changed << i;
        ASSERT_EQ(changed.size(), 1);
        // A comment after the value stays on the edited line (four of these files have one).
        const QString tail = EditorValue::read(*table.sourceText(n)).ignoredTail;
        EXPECT_EQ(withoutLineEnd(now[changed[0]]),
                  (ColorItems::key(n) + u'=' + EditorValue::text(r) + tail).toUtf8());
    }
}

TEST(Corpus, ADirectWriteIntoEachSettingsFileChangesOnlyThatTypesColourLines)
{
    SKIP_WITHOUT_CORPUS();
    // A scheme of all 57 items with a comment after each value.
    const ColorTable scheme =
        ColorFile::load(Corpus + QStringLiteral("/col/hiroaki-manyonubatama-2025-utf8bom-lf.col"));
    // If the two were equal, the last check could not tell a value copied as written from one
    // formed anew from its settings.
    ASSERT_NE(*scheme.sourceText(1), EditorValue::text(scheme(1)));
    const QStringList files = filesIn("ini", "*.ini");
    ASSERT_FALSE(files.isEmpty());
    for (const QString &source : files) {
        SCOPED_TRACE(source.toStdString());
        QTemporaryDir dir;
        const QString file = copyInto(dir.path(), source);
        const QByteArray before = readBytes(file);
        // Types count from 0, so this is the second one, with sections on both sides to disturb in
        // a file of three or more.
        const int t = 1;
        ASSERT_GT(TypeSettings::typeNames(file).size(), t);
        // The type's own colours go back unedited, exactly as they were.
        TypeSettings::writeType(file, t, TypeSettings::readColors(file, t));
        EXPECT_EQ(readBytes(file), before);

        // The bytes read at the start still serve for comparison, since the write above left them
        // unchanged.
        TypeSettings::writeType(file, t, scheme);
        const QByteArray header = TypeSettings::section(t).toLatin1().prepend('[').append(']');
        const Split old = splitAt(before, header);
        const Split now = splitAt(readBytes(file), header);
        EXPECT_EQ(now.before, old.before);
        EXPECT_EQ(now.after, old.after);
        EXPECT_EQ(withoutColourLines(now.section), withoutColourLines(old.section));
        const IniDocument document = IniDocument::fromBytes(readBytes(file));
        for (int n = 1; n <= ColorItems::AllCount; ++n)
            EXPECT_EQ(document.read(TypeSettings::section(t), ColorItems::key(n), QString()),
                      *scheme.sourceText(n))
                << n;
    }
}
