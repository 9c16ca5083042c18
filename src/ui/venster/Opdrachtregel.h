// Which project file the command line asks to open.
#pragma once

#include <QString>
#include <QStringList>

// The last argument that names an existing file whose extension, in lower case, is ".zlk";
// empty when there is none. Other arguments are ignored without a message.
QString TeOpenenProjectbestand(const QStringList& argumenten);
