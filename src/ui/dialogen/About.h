// The about window ("Info"): the program's emblem, name and version, and who makes it.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TfrmAbout : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAbout(QWidget* parent = nullptr);

    QLabel* ProductLabel() const { return m_product; }
    QLabel* VersieLabel() const { return m_versie; }
    QPushButton* OkKnop() const { return m_ok; }

private:
    QLabel* m_product;
    QLabel* m_versie;
    QPushButton* m_ok;
};

// Shows the about window modally; it is released when closed.
void ToonAbout(QWidget* eigenaar);
