// The splash window shown while the main window is built: the picture, the title, the version
// and a progress bar that a timer fills by one percent per tick.
#pragma once

#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

class QLabel;
class QProgressBar;

class TfrmGLSplash : public QWidget {
    Q_OBJECT
public:
    explicit TfrmGLSplash(QWidget* parent = nullptr);

    // Shows the window and paints it at once, before the main window is built.
    void Toon();
    // Lets the bar run to 100 % at one tick per millisecond, then hides the window.
    void Sluit();

    int Percentage() const;
    int Interval() const { return m_timer.interval(); }
    // The timer that drives the bar, so that a test can fire its ticks instead of waiting.
    QTimer& Timer() { return m_timer; }
    QLabel* VersieLabel() const { return m_versie; }
    qint64 MsSindsStart() const { return m_start.elapsed(); }

private:
    void Tik();

    QLabel* m_titel;
    QLabel* m_versie;
    QProgressBar* m_balk;
    QTimer m_timer;
    QElapsedTimer m_start;
    int m_delen = 0;
};
