/*
 * Picks one project file from the arguments: a later match overwrites an earlier one, and relative
 * paths become absolute.
 */
#include "ui/venster/Opdrachtregel.h"

#include <QFileInfo>

QString TeOpenenProjectbestand(const QStringList& argumenten) {
    QString gekozen;
    for (const QString& argument : argumenten) {
        const QFileInfo info(argument);
        if (info.suffix().toLower() == QLatin1String("zlk") && info.isFile())
            gekozen = info.absoluteFilePath();
    }
    return gekozen;
}
