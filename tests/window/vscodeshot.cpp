// Saves a picture of the preview window showing a VS Code colour theme as the editor's colours:
// the theme loaded as 「テーマを読み込む」 loads it (the picture of the README,
// scripts/vscode-screenshot).
#include "scriptedtoolkit.h"
#include "window/frmmain.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QPixmap>

#include <cstdio>

using namespace pigmara;

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: vscode_screenshot THEME.json out.png\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ScriptedToolkit toolkit;
    toolkit.fileAnswers.append(QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath());
    frmMain window(toolkit);
    window.show();
    const auto trigger = [&](const char *name) {
        QAction *action = window.findChild<QAction *>(QString::fromLatin1(name));
        if (action)
            action->trigger();
        return action != nullptr;
    };
    if (!trigger("mnuLoadTheme") || !trigger("mnuPreview"))
        return 1;
    bool refused = false;
    for (const ScriptedToolkit::Message &m : toolkit.messages) {
        std::fprintf(stderr, "%s\n", m.text.toLocal8Bit().constData());
        // The reading notes after a load are information; anything else means no theme.
        refused = refused || m.icon != MsgIcon::Information;
    }
    if (refused)
        return 1;
    auto *preview = window.findChild<QWidget *>(QStringLiteral("frmPreview"));
    if (!preview)
        return 1;
    QApplication::processEvents();
    return preview->grab().save(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
