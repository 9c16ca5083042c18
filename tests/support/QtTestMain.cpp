// GoogleTest entry point for widget tests: one QApplication for the whole run, offscreen.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                    : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    // What the program remembers (window places, recent files) goes to a folder of this run,
    // never into the settings of the user running the tests.
    QTemporaryDir instellingen;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, instellingen.path());
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
