// Tab goes only to inputs the user can see: in Projectgegevens each stop is a field, the memo,
// a choice or a button in view, never a widget that shows nothing.
#include "TrapVerdGridVenster.h"

#include "ui/panelen/ProjectgegevensPagina.h"

#include <QAbstractButton>
#include <QPlainTextEdit>

#include <iostream>

namespace {

class TabvolgordeTest : public TrapVerdGridVenster {};

TEST_F(TabvolgordeTest, ElkeTabStopInProjectgegevensIsZichtbareInvoer) {
    m_venster->OpenGroep(TGroep::Projectgegevens);
    QApplication::processEvents();
    QWidget* eerste = m_venster->ProjectgegevensPagina()->findChild<QLineEdit*>(
        QStringLiteral("edtstrProjOmschrijving"));
    ASSERT_NE(eerste, nullptr);
    eerste->setFocus();
    QStringList keten;
    for (int stap = 0; stap < 40; ++stap) {
        QWidget* focus = QApplication::focusWidget();
        ASSERT_NE(focus, nullptr);
        keten << QString::fromLatin1(focus->metaObject()->className()) + u':' +
                     focus->objectName();
        const bool invoer = qobject_cast<QLineEdit*>(focus) || qobject_cast<QPlainTextEdit*>(focus) ||
                            qobject_cast<QAbstractButton*>(focus);
        EXPECT_TRUE(invoer && focus->isVisible() && !focus->visibleRegion().isEmpty())
            << "stop " << stap << ": " << keten.back().toStdString();
        QTest::keyClick(focus, Qt::Key_Tab);
        if (QApplication::focusWidget() == eerste)
            break;
    }
    std::cerr << keten.join(QStringLiteral(" > ")).toStdString() << '\n';
}

} // namespace
