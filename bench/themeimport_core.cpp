// The theme import in a program that links QtCore alone: the theme read and converted as the
// command line does it, and written as a new colour file (for the theme import benchmark).
#include "editor/colorentries.h"
#include "editor/colorfile.h"
#include "profile/inidocument.h"
#include "theme/themes.h"

#include <QCoreApplication>
#include <QFile>

using namespace pigmara;

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    try {
        const VsCodeColors::Scheme scheme = Themes::fromFile(QFile::decodeName(argv[1]));
        IniDocument document = IniDocument::fromBytes("// header\r\n\r\n");
        document.write(ColorFile::Section, ColorEntries::whole(VsCodeColors::table(scheme)));
        QFile out(QFile::decodeName(argv[2]));
        return out.open(QIODevice::NewOnly) && out.write(document.bytes()) > 0 ? 0 : 1;
    } catch (const std::exception &) {
        return 1;
    }
}
