// Saves a picture of the window to the PNG file named on the command line: a way to look at the
// layout and the fonts without a display, and the picture of the README (scripts/screenshot).
// With a colour file named, the window shows that file as 「色設定ファイルを開く」 shows it;
// with "empty", the window as it starts; with neither, a load of a few made-up coloured items.
#include "editor/colorfile.h"
#include "editor/editorfileerror.h"
#include "model/coloritems.h"
#include "model/colortable.h"
#include "scriptedtoolkit.h"
#include "window/frmmain.h"

#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

#include <cstdio>

using namespace pigmara;

namespace
{

ColorTable madeUpItems()
{
    ColorTable table;
    const char *fonts[] = {"000000", "ff0000", "0000ff", "008000", "800080", "ffffff"};
    const char *backs[] = {"ffffff", "fffbf0", "e0ffff", "000000", "c0c0c0", "404040"};
    for (int n = 1; n <= ColorItems::Count; ++n) {
        ColorRec &r = table(n);
        r.Disp = QString::number(n % 4 == 0 ? 0 : 1);
        r.Hutoji = QString::number(n % 3 == 0 ? 1 : 0);
        r.Kasen = QString::number(n % 5 == 0 ? 1 : 0);
        r.FontColor = QString::fromLatin1(fonts[n % 6]);
        r.BackColor = QString::fromLatin1(backs[(n / 6) % 6]);
        table.setPresent(n, n % 7 != 2); // a few items the file lacks
    }
    return table;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: window_screenshot out.png [empty | FILE.col]\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedToolkit toolkit;
    frmMain window(toolkit);
    const QString shown = argc < 3 ? QString() : QString::fromLocal8Bit(argv[2]);
    if (shown.isEmpty()) {
        window.showLoadedColorFile(QStringLiteral("/tmp/sample.col"), madeUpItems());
        window.showTypeList(QStringLiteral("/tmp/sakura.ini"),
                            {QStringLiteral("基本"), QStringLiteral("テキスト")});
    } else if (shown != QLatin1String("empty")) {
        const QString path = QFileInfo(shown).absoluteFilePath();
        try {
            window.showLoadedColorFile(path, ColorFile::load(path));
        } catch (const EditorFileError &e) {
            std::fprintf(stderr, "%s\n", e.what());
            return 1;
        }
    }
    window.show();
    QApplication::processEvents();
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
