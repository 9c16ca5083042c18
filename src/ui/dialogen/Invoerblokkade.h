// While work runs behind the progress window, the rest of the program takes no input: a click
// or key meant for the window is thrown away, not kept to be replayed once the work is done,
// and a request to close the main window is refused, so that it cannot save or tear down what
// the work is still busy with. The progress window itself keeps its input.
#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

class TInvoerblokkade : public QObject {
public:
    // Blocks from now on until destroyed; `hoofdvenster` is the window that must stay open,
    // `voortgang` the progress window (or null).
    TInvoerblokkade(QWidget* hoofdvenster, QWidget* voortgang);
    ~TInvoerblokkade() override;
    TInvoerblokkade(const TInvoerblokkade&) = delete;
    TInvoerblokkade& operator=(const TInvoerblokkade&) = delete;

protected:
    bool eventFilter(QObject* doel, QEvent* event) override;

private:
    bool HoortBijVoortgang(const QObject* doel) const;
    bool IsHoofdvenster(const QObject* doel) const;

    QPointer<QWidget> m_hoofdvenster;
    QPointer<QWidget> m_voortgang;
};
