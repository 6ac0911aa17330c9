// The floor of the theme import benchmark: a QtCore-only program that reads the theme file and
// parses it as its kind is parsed (JSON, XML, YAML), and does nothing with it.
#include <QByteArray>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QXmlStreamReader>

#include <yaml-cpp/yaml.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc != 2)
        return 2;
    QFile file(QFile::decodeName(argv[1]));
    if (!file.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = file.readAll();
    const QByteArray start = bytes.trimmed().left(1);
    if (start == "{")
        return QJsonDocument::fromJson(bytes).isObject() ? 0 : 1;
    if (start == "<") {
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd())
            xml.readNext();
        return xml.hasError() ? 1 : 0;
    }
    return YAML::Load(bytes.toStdString()).IsMap() ? 0 : 1;
}
