// GoogleTest entry point for tests that need Qt Gui (fonts, painting) but no widgets.
#include "printing/Pagina.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QGuiApplication app(argc, argv);
    ZorgVoorLettertypen();
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
